// Where a photo of the look goes once it is a PNG. This is the one seam that
// differs between front ends: the desktop writes a new file into the user's
// pictures folder (XDG), in a folder named after the game; a browser build
// offers the bytes as a download instead (its own body of save_photo_file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tw {

struct PhotoSaved {
    bool ok = false;
    std::string place;  ///< where it went (a file path), when ok
    std::string error;  ///< one line saying why not, when not ok
};

/// Saves the PNG under `file_name` ("Look.png"); an existing photo is never
/// overwritten (the desktop numbers the new one: "Look 2.png") and a failed
/// write leaves no half-written file behind.
PhotoSaved save_photo_file(std::span<const std::uint8_t> png, const std::string& file_name);

/// The desktop's pictures folder: XDG_PICTURES_DIR from the user's
/// user-dirs.dirs, else from the environment, else ~/Pictures; or the folder
/// given to keep_photos_in.
std::filesystem::path pictures_folder();
/// Photos go below `folder` instead of the user's pictures (headless runs keep them in their data folder).
void keep_photos_in(std::filesystem::path folder);

}  // namespace tw
