#pragma once
// The names the definitions give that must lead somewhere: the object templates of zombie bodies,
// weapon hands and defenses, and every sprite. Templates and sprites are made by higher layers
// (the scene content, the baked atlases), so the caller says how to look them up. A name that
// leads nowhere would show up only in a battle: zombies that never come, a gun that never fires.
#include <functional>
#include <string>

#include "progress/Definitions.h"

namespace lb {

class ContentNames {
public:
    struct Lookup {
        std::function<bool(const std::string&)> hasTemplate;
        std::function<bool(const std::string&)> hasSprite;
    };

    // The first name that leads nowhere, as "<file>: <field path>: <problem>"; empty when every
    // one resolves.
    static std::string Check(const Definitions& defs, const Lookup& lookup);
};

}  // namespace lb
