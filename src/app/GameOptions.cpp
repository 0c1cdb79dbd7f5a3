/*
 * Takes the general option table and has AddBattleOptions extend it.
 */
#include "app/GameOptions.h"

#include "app/BattleOptions.h"

namespace lb {

CommandLine GameOptions() {
    CommandLine cli;
    AddBattleOptions(cli);
    return cli;
}

}  // namespace lb
