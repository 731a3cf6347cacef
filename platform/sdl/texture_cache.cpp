#include "texture_cache.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <thread>

#include "browser.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace tw::sdl {

TextureCache::TextureCache(SDL_Renderer* target, std::size_t budget) : target_(target), budget_(budget) {}

TextureCache::~TextureCache() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Surface* half_size(SDL_Surface* picture) {
    // Alpha is the top byte of both, and the three colours are averaged alike: either is kept as it is.
    const Uint32 format = picture->format->format;
    const bool kept = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    SDL_Surface* argb = kept ? picture : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    const int w = argb->w, h = argb->h, hw = (w + 1) / 2, hh = (h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, hw, hh, 32, argb->format->format);
    if (!half) {
        if (!kept) SDL_FreeSurface(argb);
        return nullptr;
    }
    auto row = [](SDL_Surface* s, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    };
    for (int y = 0; y < hh; ++y) {
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(half->pixels) + static_cast<std::ptrdiff_t>(y) * half->pitch);
        for (int x = 0; x < hw; ++x) {
            Uint32 a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2 && 2 * y + dy < h; ++dy)
                for (int dx = 0; dx < 2 && 2 * x + dx < w; ++dx) {
                    const Uint32 p = row(argb, 2 * y + dy)[2 * x + dx];
                    const Uint32 pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xff) * pa;
                    g += ((p >> 8) & 0xff) * pa;
                    b += (p & 0xff) * pa;
                    ++n;
                }
            const auto mean = [a](Uint32 c) { return a ? (c + a / 2) / a : 0u; };
            out[x] = ((a + n / 2) / n) << 24 | mean(r) << 16 | mean(g) << 8 | mean(b);
        }
    }
    if (!kept) SDL_FreeSurface(argb);
    return half;
}

namespace {
// The PNG decoded straight into RGBA bytes: a paletted picture (most of the baked art) is widened
// as it is read, with no second copy of its pixels.
SDL_Surface* read_rgba(const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    SDL_Surface* pixels = nullptr;
    if (png_image_begin_read_from_file(&image, file.string().c_str())) {
        image.format = PNG_FORMAT_RGBA;
        pixels = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                SDL_PIXELFORMAT_RGBA32);
        if (pixels && !png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr)) {
            SDL_FreeSurface(pixels);
            pixels = nullptr;
        }
    }
    if (!pixels) error = image.message[0] ? image.message : SDL_GetError();
    png_image_free(&image);
    return pixels;
}
}  // namespace

SDL_Surface* read_picture(const Sprite& sprite, bool half, std::string& error) {
    SDL_Surface* pixels = read_rgba(sprite.file, error);
    if (pixels && half) {
        SDL_Surface* smaller = half_size(pixels);
        if (!smaller) error = SDL_GetError();
        SDL_FreeSurface(pixels);
        pixels = smaller;
    }
    return pixels;
}

namespace {
struct Read {
    SDL_Surface* pixels = nullptr;
    std::string error;
};

// Reads the first `n` of `wanted` side by side: this thread takes the first, a worker each of the others
// (one after another on this thread where no worker can start, as in a page).
void read_together(const TextureCache::Wanted* wanted, std::size_t n, Read* out) {
    const auto read = [&](std::size_t i) { out[i].pixels = read_picture(*wanted[i].sprite, wanted[i].half, out[i].error); };
    std::array<std::thread, TextureCache::kReaders> workers;
    for (std::size_t i = 1; i < n; ++i) {
        if constexpr (!browser::kInPage) {
            try {
                workers[i] = std::thread(read, i);
                continue;
            } catch (const std::system_error&) {
            }
        }
        read(i);
    }
    read(0);
    for (auto& w : workers)
        if (w.joinable()) w.join();
}
}  // namespace

SDL_Texture* TextureCache::upload(SDL_Surface* pixels) const {
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, pixels);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TextureCache::put(const Wanted& w, SDL_Surface* pixels, const std::string& error, std::uint64_t frame) {
    const auto key = std::make_pair(w.sprite, w.half);
    if (auto it = entries_.find(key); it != entries_.end()) erase(it);
    Entry entry{w.sprite->path, pixels ? upload(pixels) : nullptr, 0, frame};
    if (entry.texture) {
        entry.bytes = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4;
    } else {
        Log::line("sprite picture unreadable: " + w.sprite->path + " (" + (pixels ? SDL_GetError() : error) + ")");
    }
    if (pixels) SDL_FreeSurface(pixels);
    SDL_Texture* texture = entry.texture;
    bytes_ += entry.bytes;
    entries_.emplace(key, std::move(entry));
    if (bytes_ > budget_) make_room(frame);
    peak_ = std::max(peak_, bytes_);
    return texture;
}

void TextureCache::load_ahead(const std::vector<Wanted>& wanted, std::uint64_t frame) {
    missing_.clear();
    for (const Wanted& w : wanted) {
        auto it = entries_.find(std::make_pair(w.sprite, w.half));
        if (it != entries_.end() && it->second.path == w.sprite->path)
            it->second.last_used = frame;
        else if (std::find(missing_.begin(), missing_.end(), w) == missing_.end())
            missing_.push_back(w);
    }
    if (missing_.size() < 2) return;  // a single one is read where it is drawn
    // The biggest first, so that each round's readers finish at about the same time; a round is
    // uploaded before the next is read, so at most kReaders pictures wait as pixels.
    const auto pixels = [](const Wanted& w) { return static_cast<long>(w.sprite->width) * w.sprite->height; };
    std::sort(missing_.begin(), missing_.end(), [&](const Wanted& a, const Wanted& b) { return pixels(a) > pixels(b); });
    for (std::size_t at = 0; at < missing_.size(); at += kReaders) {
        const std::size_t n = std::min(kReaders, missing_.size() - at);
        std::array<Read, kReaders> read;
        read_together(missing_.data() + at, n, read.data());
        for (std::size_t i = 0; i < n; ++i) put(missing_[at + i], read[i].pixels, read[i].error, frame);
    }
}

TextureCache::Entries::iterator TextureCache::erase(Entries::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    return entries_.erase(it);
}

SDL_Texture* TextureCache::get(const Sprite& sprite, std::uint64_t frame, bool half) {
    const auto key = std::make_pair(&sprite, half);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.path == sprite.path) {
        it->second.last_used = frame;
        return it->second.texture;
    }
    std::string error;
    SDL_Surface* pixels = read_picture(sprite, half, error);
    return put(Wanted{&sprite, half}, pixels, error, frame);
}

void TextureCache::make_room(std::uint64_t frame) {
    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.bytes > 0 && it->second.last_used < frame &&
                (oldest == entries_.end() || it->second.last_used < oldest->second.last_used))
                oldest = it;
        if (oldest == entries_.end()) return;  // everything alive is on this frame's screen
        erase(oldest);
    }
}

void TextureCache::forget_unused(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame - it->second.last_used > kKeepFrames ? erase(it) : std::next(it);
}

void TextureCache::forget_not_drawn_since(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.last_used < frame ? erase(it) : std::next(it);
}

}  // namespace tw::sdl
