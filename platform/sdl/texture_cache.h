// Sprite pictures as textures: made when first drawn (or, for a frame that
// needs several new ones, read side by side just before it is drawn), let go
// when they have not been drawn for a while (their scene has gone) and, least
// recently drawn first, whenever the bytes of the pictures alive pass the
// budget. A picture shown at half its size or less gets a half-size copy (a
// quarter of the bytes).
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

class TextureCache {
public:
    /// Bytes of pixels (4 per pixel) the pictures alive may take; 20 MB by default: the busiest
    /// frame of a whole session draws 19.8 MB, and what is over goes least recently drawn first
    /// (the item just taken off, the panel just closed, the screen just left).
    static constexpr std::size_t kBudgetBytes = std::size_t{20} << 20;
    /// Frames a picture stays after it was last drawn; 120 (2 s at 60 fps) by default.
    static constexpr std::uint64_t kKeepFrames = 120;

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
    /// count as drawn in `frame`.
    void load_ahead(const std::vector<Wanted>& wanted, std::uint64_t frame);
    /// Lets go of the pictures not drawn in the last kKeepFrames frames.
    void forget_unused(std::uint64_t frame);
    /// Lets go of every picture not drawn in `frame` or later (a new screen has come).
    void forget_not_drawn_since(std::uint64_t frame);

    std::size_t count() const { return entries_.size(); }  ///< sprites known (unreadable ones too)
    std::size_t bytes() const { return bytes_; }           ///< pixel bytes of the textures alive
    std::size_t peak_bytes() const { return peak_; }       ///< the most bytes alive at once so far
    std::size_t budget() const { return budget_; }

private:
    struct Entry {
        std::string path;  ///< a sprite made later may reuse a freed sprite's address
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t last_used = 0;
    };
    using Entries = std::map<std::pair<const Sprite*, bool>, Entry>;
    /// The sprite's texture made from `pixels` (freed here), known from now on; null pixels log `error`.
    SDL_Texture* put(const Wanted& w, SDL_Surface* pixels, const std::string& error, std::uint64_t frame);
    SDL_Texture* upload(SDL_Surface* pixels) const;
    Entries::iterator erase(Entries::iterator it);
    /// Lets go of the least recently drawn pictures (never one drawn in this frame) until within budget.
    void make_room(std::uint64_t frame);

    SDL_Renderer* target_;
    std::size_t budget_;
    Entries entries_;
    std::size_t bytes_ = 0, peak_ = 0;
    std::vector<Wanted> missing_;  // reused by load_ahead
};

/// The sprite's picture as RGBA bytes (what a GPU takes without converting), or its half-size
/// copy; null on failure, with the reason in `error`. Safe on any thread.
SDL_Surface* read_picture(const Sprite& sprite, bool half, std::string& error);

/// A new surface of half the size (rounded up), ARGB8888 or ABGR8888 like the picture (another
/// format becomes ARGB8888): each pixel the average of a 2 x 2 block, its colour weighted by
/// alpha so that clear pixels darken no edge. Null on failure.
SDL_Surface* half_size(SDL_Surface* picture);

}  // namespace tw::sdl
