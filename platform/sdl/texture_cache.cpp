#include "texture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace tw::sdl {

TextureCache::TextureCache(SDL_Renderer* target, std::size_t budget) : target_(target), budget_(budget) {}

TextureCache::~TextureCache() {
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Surface* half_size(SDL_Surface* picture) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    const int w = argb->w, h = argb->h, hw = (w + 1) / 2, hh = (h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, hw, hh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) {
        SDL_FreeSurface(argb);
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
    SDL_FreeSurface(argb);
    return half;
}

SDL_Texture* TextureCache::load(const Sprite& sprite, bool half, std::size_t& bytes) const {
    SDL_Texture* t = nullptr;
    SDL_Surface* pixels = IMG_Load(sprite.file.string().c_str());
    if (pixels && half) {
        SDL_Surface* smaller = half_size(pixels);
        SDL_FreeSurface(pixels);
        pixels = smaller;
    }
    if (pixels) {
        t = SDL_CreateTextureFromSurface(target_, pixels);
        bytes = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4;
        SDL_FreeSurface(pixels);
    }
    if (!t) {
        Log::line("sprite picture unreadable: " + sprite.path + " (" + SDL_GetError() + ")");
        bytes = 0;
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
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
    if (it != entries_.end()) erase(it);
    Entry entry{sprite.path, nullptr, 0, frame};
    entry.texture = load(sprite, half, entry.bytes);
    bytes_ += entry.bytes;
    entries_.emplace(key, std::move(entry));
    if (bytes_ > budget_) make_room(frame);
    peak_ = std::max(peak_, bytes_);
    return entries_.find(key)->second.texture;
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
