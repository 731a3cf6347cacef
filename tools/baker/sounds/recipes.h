// The list of every sound the game plays, by family; bake_sounds.cpp makes them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound.h"

namespace baker::sounds {

/// A named sound and how to make it; saved as Audio/<name>.ogg.
struct Recipe {
    std::string name;
    std::function<Sound()> make;
    /// Vorbis quality (-0.1 .. 1); below 0, its family's (see bake_sounds.cpp).
    float quality = -1;
};

std::vector<Recipe> interface_recipes();  ///< button clicks, pop-up chime, contest jingles
std::vector<Recipe> slime_recipes();      ///< the slime toy's squish, plops and pops
std::vector<Recipe> slime_type_recipes(); ///< each slime type's squish loop and release
std::vector<Recipe> ambience_recipes();   ///< the slime toy's ten-second ambient loops
std::vector<Recipe> music_recipes();      ///< the three looping tunes
std::vector<Recipe> plays_recipes();      ///< the slime toy's smaller plays: stream, music box, pops, shavings

}  // namespace baker::sounds
