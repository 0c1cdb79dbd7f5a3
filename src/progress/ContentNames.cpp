/*
 * Checks that the sprite and template names in the definitions lead somewhere. The definitions are
 * first flattened into one list of uses, each with the file and field it came from, and the list
 * is then walked with the caller's lookups until one name fails. A new definition field that names
 * a sprite or template is checked only once it is added to that list.
 */
#include "progress/ContentNames.h"

#include <vector>

#include "progress/ContentError.h"
#include "progress/ContentLoader.h"
#include "progress/ContentNode.h"

namespace lb {

namespace {

// One name and where it is written.
struct Use {
    // field is the path shown in a message; sprite picks which of the two lookups applies.
    std::string file, field, name;
    bool sprite;
};

// Gives "<member>.<field>", the member-name labelling that the content loader also uses for list
// entries.
template <class E>
std::string Label(E member, const char* field) {
    return std::string(EnumName(member)) + "." + field;
}

// A level file holds a single level, so its fields need no member label.
void AddLevel(std::vector<Use>& uses, const LevelData& level, const std::string& stem) {
    const std::string file = ContentLoader::LevelFile(stem);
    uses.push_back({file, "sprBackgroundFrame", level.sprBackgroundFrame, true});
    uses.push_back({file, "sprBackground", level.sprBackground, true});
    // The boss template is one of a boss kind's (checked when the level was read), so its
    // kind's entry covers it.
}

// The order here decides which fault is reported first when several names fail: zombies, levels,
// guns, then the rest.
std::vector<Use> Uses(const Definitions& defs) {
    std::vector<Use> uses;
    const std::string zombies = ContentLoader::kZombieFile;
    for (const auto& z : defs.LIST_ZOMBIE_IN_GAME) uses.push_back({zombies, Label(z->eZombie, "objPrefab"), z->objPrefab, false});
    for (const auto& [number, level] : defs.LIST_LEVEL) AddLevel(uses, *level, "Level_" + std::to_string(number));
    // Only the default level may be null; list entries are dereferenced without a test.
    if (defs.LEVEL_DEFAULT) AddLevel(uses, *defs.LEVEL_DEFAULT, "Level_default");
    const std::string guns = ContentLoader::kGunFile;
    for (const auto& g : defs.LIST_WEAPON) {
        const WEAPON w = g->ORIGINAL_DATA.eWeapon;
        uses.push_back({guns, Label(w, "objPrefabHand"), g->objPrefabHand, false});
        uses.push_back({guns, Label(w, "sprIcon"), g->sprIcon, true});
        uses.push_back({guns, Label(w, "sprIcon_gray"), g->sprIcon_gray, true});
        uses.push_back({guns, Label(w, "spriteOfWeaponShell"), g->spriteOfWeaponShell, true});
        uses.push_back({guns, Label(w, "sprBullet"), g->sprBullet, true});
    }
    for (const auto& d : defs.LIST_DEFENSE) {
        uses.push_back({ContentLoader::kDefenseFile, Label(d->ORIGINAL_DATA.eDefense, "bjPrefab"), d->bjPrefab, false});
        uses.push_back({ContentLoader::kDefenseFile, Label(d->ORIGINAL_DATA.eDefense, "sprIcon"), d->sprIcon, true});
    }
    for (const auto& s : defs.LIST_SUPPORT)
        uses.push_back({ContentLoader::kSupportFile, Label(s->ORIGINAL_DATA._support, "sprIcon"), s->sprIcon, true});
    for (const auto& u : defs.LIST_UPGRADE_IN_GAME) {
        uses.push_back({ContentLoader::kUpgradeFile, Label(u->ORIGINAL_DATA.eUpgrade, "sprIcon"), u->sprIcon, true});
        uses.push_back({ContentLoader::kUpgradeFile, Label(u->ORIGINAL_DATA.eUpgrade, "sprIcon_gray"), u->sprIcon_gray, true});
    }
    for (const auto& r : defs.LIST_REWARD)
        uses.push_back({ContentLoader::kRewardFile, Label(r->eReward, "sprIcon"), r->sprIcon, true});
    for (const auto& i : defs.LIST_INFO_GAME)
        uses.push_back({ContentLoader::kInfoGameFile, Label(i->ePlatform, "sprLogoPNG"), i->sprLogoPNG, true});
    return uses;
}

}  // namespace

std::string ContentNames::Check(const Definitions& defs, const Lookup& lookup) {
    for (const Use& u : Uses(defs)) {
        const auto& has = u.sprite ? lookup.hasSprite : lookup.hasTemplate;
        // An empty lookup function counts as no check, so a caller can leave out either one and
        // still have the other kind of name checked.
        if (!has || has(u.name)) continue;
        // The name is quoted through JSON, which escapes control characters and clips long text,
        // so the message stays on one line.
        return ContentError::Line(u.file, u.field,
                                  ContentNode::QuoteText(u.name) + (u.sprite ? " names no sprite in the game's atlases"
                                                                             : " names no object template of the game"));
    }
    return {};
}

}  // namespace lb
