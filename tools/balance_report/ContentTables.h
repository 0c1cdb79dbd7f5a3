#pragma once
// The definition data as docs/balance.md shows it: the campaign's levels, the weapons, the
// zombies, the defenses and supports, and what a victory pays. Generated, so that the document
// cannot drift from the data it describes.
#include <map>
#include <string>

namespace lb {
class Definitions;
}

namespace lb::balance {

class ContentTables {
public:
    explicit ContentTables(const Definitions& _defs) : defs_(_defs) {}

    std::string Levels() const;
    std::string Weapons() const;
    std::string Zombies() const;
    std::string DefensesAndSupports() const;
    std::string Victories() const;
    // Each of the above by its block name.
    std::map<std::string, std::string> Blocks() const;

private:
    const Definitions& defs_;
};

}  // namespace lb::balance
