#pragma once
// The command-line options that start a battle directly: --level, --difficulty, --autoplay,
// --record and --replay.
namespace lb {

class CommandLine;

void AddBattleOptions(CommandLine& _cli);

}  // namespace lb
