/*
 * Keeps clip names mapped to plain function pointers, so filling the book renders nothing; a clip
 * is made when its recipe is called.
 */
#include "RecipeBook.h"

namespace lb::snd {

const RecipeBook& RecipeBook::all() {
    static const RecipeBook book = [] {
        RecipeBook b;
        addUiSounds(b);
        addGunSounds(b);
        addZombieSounds(b);
        addCombatSounds(b);
        addMusicTracks(b);
        return b;
    }();
    return book;
}

// Adding a name twice replaces the earlier recipe.
void RecipeBook::add(const std::string& name, Recipe recipe) { recipes_[name] = recipe; }

Recipe RecipeBook::find(const std::string& name) const {
    const auto it = recipes_.find(name);
    return it == recipes_.end() ? nullptr : it->second;
}

std::vector<std::string> RecipeBook::names() const {
    std::vector<std::string> out;
    // The map iterates in key order, so names come out sorted.
    for (const auto& [name, recipe] : recipes_) out.push_back(name);
    return out;
}

}  // namespace lb::snd
