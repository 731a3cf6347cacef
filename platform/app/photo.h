// Photos of the look: the back end's camera draws only the objects asked for
// (the girl and her background, none of the interface, no adverts) at the
// canvas size; the picture is encoded as PNG with libpng and handed to the
// front end's save_photo_file. The last photo's place is kept for the driver.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../resources/resources.h"

namespace tw {

class GameObject;

/// RGBA pixels, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws the sprites of `subjects` and their children as the canvas shows them now, and nothing else.
using PhotoCamera =
    std::function<bool(const std::vector<const GameObject*>& subjects, Picture& out, std::string& error)>;

/// The picture as PNG bytes; false with the reason when libpng refuses it.
bool encode_png(const Picture& picture, std::vector<std::uint8_t>& png, std::string& error);

class Photos {
public:
    struct Taken {
        bool ok = false;
        std::string error;             ///< one line, when not ok
        const Sprite* thumbnail = nullptr;  ///< the saved picture as a sprite, when ok and it went to a file
    };
    void set_camera(PhotoCamera camera) { camera_ = std::move(camera); }
    /// Takes, encodes and saves a photo of `subjects` as `file_name`.
    Taken take(const std::vector<const GameObject*>& subjects, const std::string& file_name);
    /// Where the last photo went this run, or "" (the driver's `photo` reads "none").
    const std::string& last() const { return last_; }
    void forget() { last_.clear(); }

    static Photos& main();

private:
    PhotoCamera camera_;
    std::string last_;
    // Sprites of the photos taken, kept for the run: textures are cached by sprite address.
    std::deque<Sprite> thumbnails_;
};

}  // namespace tw
