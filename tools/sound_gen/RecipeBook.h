#pragma once
#include <map>
#include <string>
#include <vector>

#include "Signal.h"

namespace lb::snd {

using Recipe = Signal (*)();

// Every clip the generator can make, by its file name.
class RecipeBook {
public:
    // The full book: effects and music, filled once on first use.
    static const RecipeBook& all();

    void add(const std::string& name, Recipe recipe);
    // Null when no clip has that name.
    Recipe find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Recipe> recipes_;
};

// Each group of recipes lives in its own file and adds itself here.
void addUiSounds(RecipeBook& book);
void addGunSounds(RecipeBook& book);
void addZombieSounds(RecipeBook& book);
void addCombatSounds(RecipeBook& book);
void addMusicTracks(RecipeBook& book);

}  // namespace lb::snd
