#pragma once
// The rules that span several definitions: the default weapon and defense, and what a level
// may list. Each rule throws ContentError naming the file and field at fault.
#include <string>

#include "progress/ContentNode.h"
#include "progress/Definitions.h"

namespace lb {

class ContentRules {
public:
    // The hand classes a weapon template can carry.
    static bool IsHandClass(const std::string& hand);

    // The first weapon is the one default weapon: unlocked, equipped, with a full magazine in
    // stock and the shotgun hand, the only hand that spares the default weapon's stock, so the
    // fall-back weapon never runs dry.
    static void CheckWeapons(const Definitions& defs, const std::string& file);

    // `home` is the one starting defense (its object is part of the battle scene), unlocked
    // and equipped; no other defense is a starting one.
    static void CheckDefenses(const Definitions& defs, const std::string& file);

    // Every kind the level lists has a definition, at least one of them is not a boss, and a
    // boss template belongs to a boss kind and has a wave to come in.
    static void CheckLevel(const LevelData& level, const ContentNode& node, const Definitions& defs,
                           const std::string& zombieFile);
};

}  // namespace lb
