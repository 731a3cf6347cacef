/*
 * Takes a photo of chosen objects and keeps a thumbnail entry for it. Photos::take passes the
 * camera's picture through encode_png to save_photo_file, and a failure at any step returns its
 * reason before last_ or the thumbnails change.
 */
#include "photo.h"

#include <png.h>

#include "photo_file.h"

namespace tw {

bool encode_png(const Picture& picture, std::vector<std::uint8_t>& png, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // Four bytes a pixel: a 2 by 3 picture must hold exactly 24. Widening before multiplying keeps
    // large sizes from overflowing int.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        error = "the picture is empty";
        return false;
    }
    png_alloc_size_t size = 0;
    // This first pass writes nothing and only finds the size of the buffer. A row stride of 0
    // means tightly packed rows.
    if (!png_image_write_get_memory_size(image, size, 0, picture.rgba.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    png.resize(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    // The write stores the real length in size, so the buffer is cut to it.
    png.resize(size);
    return true;
}

Photos::Taken Photos::take(const std::vector<const GameObject*>& subjects, const std::string& file_name) {
    if (!camera_) return {false, "this build has no camera"};
    Picture picture;
    std::string error;
    if (!camera_(subjects, picture, error)) return {false, "the camera failed: " + error};
    std::vector<std::uint8_t> png;
    if (!encode_png(picture, png, error)) return {false, "the photo could not be made: " + error};
    const PhotoSaved saved = save_photo_file(png, file_name);
    if (!saved.ok) return {false, saved.error};
    last_ = saved.place;
    Sprite& s = thumbnails_.emplace_back();
    s.name = std::filesystem::path(saved.place).stem().string();
    s.path = saved.place;
    s.file = saved.place;
    s.width = picture.width;
    s.height = picture.height;
    return {true, "", &s};
}

Photos& Photos::main() {
    static Photos photos;
    return photos;
}

}  // namespace tw
