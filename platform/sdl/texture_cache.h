// Sprite pictures as textures: made when first drawn (or, for a frame that
// needs several new ones, read side by side just before it is drawn), let go
// when they have not been drawn for a while (their scene has gone) and, least
// recently drawn first, whenever the bytes of the pictures alive pass the
// budget. A picture shown at half its size or less gets a half-size copy (a
// quarter of the bytes). An opaque full-screen picture (a room, a backdrop) is
// kept as planes: 1.5 bytes a pixel instead of 4.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tw {
struct Sprite;
}

namespace tw::sdl {

/// An opaque picture as planes (SDL_PIXELFORMAT_IYUV, full range as JPEG has it): brightness at
/// full size, so that outlines stay sharp, and the two colour planes at half size each way.
struct Planes {
    int width = 0, height = 0;
    std::vector<Uint8> bytes;  ///< Y (width x height), then U, then V (chroma_width() x chroma_height() each)

    int chroma_width() const { return (width + 1) / 2; }
    int chroma_height() const { return (height + 1) / 2; }
    const Uint8* y() const { return bytes.data(); }
    const Uint8* u() const { return y() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    const Uint8* v() const { return u() + static_cast<std::size_t>(chroma_width()) * static_cast<std::size_t>(chroma_height()); }
};

class TextureCache {
public:
    /// Bytes on the GPU (4 a pixel, 1.5 for planes) the pictures alive may take; 16 MB by default:
    /// the busiest frame of a whole session draws 15.2 MB (the dressed figure, her room as planes,
    /// an open panel), and what is over goes least recently drawn first (the item just taken off,
    /// the panel just closed, the screen just left).
    static constexpr std::size_t kBudgetBytes = std::size_t{16} << 20;
    /// Frames a picture stays after it was last drawn; 120 (2 s at 60 fps) by default.
    static constexpr std::uint64_t kKeepFrames = 120;

    /// Sets SDL's YUV conversion to full range (JPEG), which the planes are made in.
    explicit TextureCache(SDL_Renderer* target, std::size_t budget = kBudgetBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The sprite's texture, read from its file on first use; null when the picture cannot be read.
    /// `half`: the half-size copy, for a picture shown at half its pixels or less.
    SDL_Texture* get(const Sprite& sprite, std::uint64_t frame, bool half = false);
    /// A picture a frame is about to draw: which sprite, and whether its half-size copy.
    struct Wanted {
        const Sprite* sprite;
        bool half;
        bool operator==(const Wanted&) const = default;
    };
    /// Pictures read side by side at most (worker threads and this one).
    static constexpr std::size_t kReaders = 4;
    /// Reads the pictures of `wanted` that are not alive yet, up to kReaders at once, so that a
    /// new screen's first frame does not wait for its pictures one after another; those alive
    /// count as drawn in `frame`. On a `new_screen` the pictures it does not want go before the
    /// new ones are read, not on top of them.
    void load_ahead(const std::vector<Wanted>& wanted, std::uint64_t frame, bool new_screen = false);
    /// Lets go of the pictures not drawn in the last kKeepFrames frames.
    void forget_unused(std::uint64_t frame);
    /// Lets go of every picture not drawn in `frame` or later (a new screen has come).
    void forget_not_drawn_since(std::uint64_t frame);

    std::size_t count() const { return entries_.size(); }  ///< sprites known (unreadable ones too)
    std::size_t bytes() const { return bytes_; }           ///< GPU bytes of the textures alive
    std::size_t peak_bytes() const { return peak_; }       ///< the most bytes alive at once so far
    std::size_t busiest_frame_bytes() const { return busiest_; }  ///< the most bytes one frame drew so far
    std::size_t budget() const { return budget_; }
    /// The bytes a texture of the picture takes on the GPU: 4 a pixel, 1.5 for planes where the
    /// renderer draws them (elsewhere they are converted to RGBA).
    std::size_t gpu_bytes(const Sprite& sprite, bool half) const;

    /// A picture as read from its file: RGBA pixels, or planes; neither (and `error`) on failure.
    struct Read {
        SDL_Surface* pixels = nullptr;
        Planes planes;
        std::string error;
    };

private:
    struct Entry {
        std::string path;  ///< a sprite made later may reuse a freed sprite's address
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t last_used = 0;
        std::uint64_t counted_frame = ~std::uint64_t{0};  ///< the frame whose drawn bytes count it
    };
    using Entries = std::map<std::pair<const Sprite*, bool>, Entry>;
    /// The sprite's texture made from what was read (its pixels freed here), known from now on;
    /// nothing read logs the error.
    SDL_Texture* put(const Wanted& w, Read& read, std::uint64_t frame);
    SDL_Texture* upload(SDL_Surface* pixels) const;
    SDL_Texture* upload(const Planes& planes) const;
    /// Counts the picture as drawn in `frame`.
    void drawn(Entry& entry, std::uint64_t frame);
    Entries::iterator erase(Entries::iterator it);
    /// Lets go of the least recently drawn pictures (never one drawn in this frame) until `incoming`
    /// more bytes fit the budget.
    void make_room(std::uint64_t frame, std::size_t incoming = 0);

    SDL_Renderer* target_;
    bool planes_native_ = false;  ///< the renderer draws planes itself (GL, GLES2); else they become RGBA
    std::size_t budget_;
    Entries entries_;
    std::size_t bytes_ = 0, peak_ = 0;
    std::size_t frame_bytes_ = 0, busiest_ = 0;  // bytes drawn in counted_frame_, the most in one frame
    std::uint64_t counted_frame_ = ~std::uint64_t{0};
    std::vector<Wanted> missing_;  // reused by load_ahead
};

/// The sprite's picture as RGBA bytes (what a GPU takes without converting), or its half-size
/// copy; null on failure, with the reason in `error`. Safe on any thread.
SDL_Surface* read_picture(const Sprite& sprite, bool half, std::string& error);

/// The planes of a sprite kept as planes (an opaque PNG, paletted as baked or not), or of its
/// half-size copy; false with the file and the reason in `error` (a picture with alpha is refused).
/// Safe on any thread.
bool read_planes(const Sprite& sprite, bool half, Planes& out, std::string& error);

/// The picture in RGBA bytes (SDL_PIXELFORMAT_RGBA32), as SDL converts planes (full range); null on failure.
SDL_Surface* planes_to_rgba(const Planes& planes);

/// A new surface of half the size (rounded up), ARGB8888 or ABGR8888 like the picture (another
/// format becomes ARGB8888): each pixel the average of a 2 x 2 block, its colour weighted by
/// alpha so that clear pixels darken no edge. Null on failure.
SDL_Surface* half_size(SDL_Surface* picture);

}  // namespace tw::sdl
