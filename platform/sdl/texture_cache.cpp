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

SDL_Texture* TextureCache::load(const Sprite& sprite, std::size_t& bytes) const {
    SDL_Texture* t = nullptr;
    if (SDL_Surface* pixels = IMG_Load(sprite.file.string().c_str())) {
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

SDL_Texture* TextureCache::get(const Sprite& sprite, std::uint64_t frame) {
    auto it = entries_.find(&sprite);
    if (it != entries_.end() && it->second.path == sprite.path) {
        it->second.last_used = frame;
        return it->second.texture;
    }
    if (it != entries_.end()) erase(it);
    Entry entry{sprite.path, nullptr, 0, frame};
    entry.texture = load(sprite, entry.bytes);
    bytes_ += entry.bytes;
    entries_.emplace(&sprite, std::move(entry));
    if (bytes_ > budget_) make_room(frame);
    peak_ = std::max(peak_, bytes_);
    return entries_.find(&sprite)->second.texture;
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

}  // namespace tw::sdl
