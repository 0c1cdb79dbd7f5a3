#pragma once
// `last-barricade balance ...`: plays one whole campaign headless with the reference player
// (see ReferencePlayer) and writes what happened, battle by battle, as JSON for the balance
// report (`make balance` runs one per seed and then the report).
//
//   balance [--seed N] [--out FILE] [--levels N] [--difficulties easy,normal,nightmare]
//           [--probes N] [--quiet]
//
//   --seed          the campaign's random seed (1)
//   --out           where the JSON goes (standard output when absent)
//   --levels        play levels 1 to N only (all of them)
//   --difficulties  the campaigns to play, in order (all three)
//   --probes        battles per difficulty of each measurement outside the campaign (3; 0: none)
//   --quiet         no line per battle on standard error
//
//   balance trial FILE [--seeds N]
//
// fights the battle FILE describes (a recording's header: level, difficulty and loadout; no
// input needed) with the bot on seeds 1 to N (8) and prints how each went, for tuning.
//
// Exit codes: 0 the campaign was played to its end, 1 usage, 2 it got stuck (the JSON says
// where), 3 bad content, 4 cannot write the output.
#include <ostream>
#include <string>
#include <vector>

namespace lb {

// `args` are the words after "balance".
int RunBalance(const std::vector<std::string>& _args, std::ostream& _out, std::ostream& _err);

}  // namespace lb
