// The asset baker: draws every sprite with Cairo and synthesises every sound,
// writing them into the build tree's resources folder.
#pragma once

#include <filesystem>
#include <string>

namespace baker {

/// Where the baker reads its parameter tables and writes the resources.
struct BakeContext {
    std::filesystem::path data_dir;       ///< the repository's data/ folder (catalogue.json …)
    std::filesystem::path resources_dir;  ///< output root; a sprite "Folder/Name" goes to Folder/Name.png
};

// Each family of assets has one entry point; main.cpp calls them in turn.
void bake_interface(const BakeContext& ctx);  ///< buttons, badges, backgrounds, splash, loading, menu, ads overlay
void bake_sounds(const BakeContext& ctx);     ///< clicks, pops, chimes, jingles, music
void bake_wardrobe(const BakeContext& ctx);   ///< the character, every studio item sprite and icon, studio panels
void bake_contest(const BakeContext& ctx);    ///< contest scene art and the contest's sprite folders
void bake_slime(const BakeContext& ctx);      ///< slime types' lit spheres and icons, the slime toy's own pieces
void bake_plays(const BakeContext& ctx);      ///< the slime toy's smaller plays (Plays/)

}  // namespace baker
