#pragma once
// The game's whole command line: the general options and those that start a battle. The
// executable parses with it; the manual page is written from it at build time.
#include "app/CommandLine.h"

namespace lb {

CommandLine GameOptions();

}  // namespace lb
