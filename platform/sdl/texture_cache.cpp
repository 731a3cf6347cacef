/*
 * Keeps sprite pictures as SDL textures within a byte budget, with full and half-size copies as
 * separate entries. A frame can start with load_ahead, which marks the pictures already held,
 * makes room and reads the missing ones on several threads; get then serves each draw and reads
 * whatever is still absent. Reading yields either RGBA pixels or YUV planes and touches no
 * renderer, while put uploads the result on the calling thread. Each use stamps an entry with the
 * frame number, and eviction goes by that stamp.
 */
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

TextureCache::TextureCache(SDL_Renderer* target, std::size_t budget) : target_(target), budget_(budget) {
    // Planes are made with full-range JPEG coefficients in to_yuv, so SDL must convert them back
    // the same way or contrast and colours would shift. The setting is global to SDL.
    SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_JPEG);
    // Without a target or its info planes_native_ keeps its initial value, and planes are uploaded
    // natively only if the renderer lists the IYUV format.
    SDL_RendererInfo info{};
    if (target_ && SDL_GetRendererInfo(target_, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            planes_native_ = planes_native_ || info.texture_formats[i] == SDL_PIXELFORMAT_IYUV;
}

TextureCache::~TextureCache() {
    // Entries of unreadable pictures hold no texture.
    for (auto& [sprite, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// Colours are weighted by alpha so that the hidden colour of transparent pixels does not bleed
// into edges. One opaque pixel with red 255 beside three clear ones gives alpha (255 + 2) / 4 = 64
// and red still 255. The caller owns the new surface; the input is left alone.
SDL_Surface* half_size(SDL_Surface* picture) {
    // Alpha is the top byte of both, and the three colours are averaged alike: either is kept as it is.
    const Uint32 format = picture->format->format;
    const bool kept = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    SDL_Surface* argb = kept ? picture : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    // Sizes round up: a width of 5 gives 3, and the last block then has a single column, which is
    // why n counts the pixels really read.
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
            // A fully clear block has no weight to divide by and becomes zero.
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
    // libpng leaves its message empty when the surface was what could not be made, so SDL's error
    // is used then.
    if (!pixels) error = image.message[0] ? image.message : SDL_GetError();
    // Needed when reading began but was not finished, as when no surface could be made.
    png_image_free(&image);
    return pixels;
}
}  // namespace

// Returns a surface the caller must free, or null with `error` set.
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
// Brightness at full range, and the two colours scaled by 256 so that a 2 x 2 block's mean rounds once.
struct Yuv {
    int y, u256, v256;
};

// Full-range BT.601 (JPEG), in 16-bit fixed point.
Yuv to_yuv(int r, int g, int b) {
    // White gives y = 255 and both colours 32768, which is 128 * 256, the neutral value. The
    // factors of each colour row sum to zero, so greys stay neutral.
    return {(19595 * r + 38470 * g + 7471 * b + 32768) >> 16, (128 << 8) + ((-11059 * r - 21709 * g + 32768 * b) >> 8),
            (128 << 8) + ((32768 * r - 27439 * g - 5329 * b) >> 8)};
}

// Rounding can step past the range: pure blue has u256 = 65408, and a block of four gives (261632
// + 512) >> 10 = 256, which must become 255.
Uint8 clamp_byte(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }

// The planes of a width x height picture from its colours (yuv_at(x, y)); a colour sample is the mean of its
// 2 x 2 block, the last row and column repeated where the picture's size is odd.
template <class YuvAt>
void fill_planes(Planes& p, int width, int height, YuvAt yuv_at) {
    // The size is stored first because the chroma sizes and plane offsets below are asked of `p`.
    p.width = width;
    p.height = height;
    const int cw = p.chroma_width(), ch = p.chroma_height();
    p.bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) +
                   2 * static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
    Uint8* y_out = p.bytes.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) *y_out++ = clamp_byte(yuv_at(x, y).y);
    Uint8* u_out = p.bytes.data() + (p.u() - p.y());
    Uint8* v_out = p.bytes.data() + (p.v() - p.y());
    for (int y = 0; y < ch; ++y) {
        const int y0 = 2 * y, y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < cw; ++x) {
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, width - 1);
            // The shift by 10 below divides by 4 samples and by the scale of 256 at once; 512 is
            // half of that divisor, for rounding.
            const Yuv a = yuv_at(x0, y0), b = yuv_at(x1, y0), c = yuv_at(x0, y1), d = yuv_at(x1, y1);
            *u_out++ = clamp_byte((a.u256 + b.u256 + c.u256 + d.u256 + 512) >> 10);
            *v_out++ = clamp_byte((a.v256 + b.v256 + c.v256 + d.v256 + 512) >> 10);
        }
    }
}

// A plane of half the size (rounded up), each sample the mean of its block.
void halve_plane(const Uint8* in, int w, int h, Uint8* out) {
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    for (int y = 0; y < hh; ++y) {
        const Uint8* r0 = in + static_cast<std::ptrdiff_t>(2 * y) * w;
        // With an odd height the last row pairs with itself, so the block is still a mean of four
        // and nothing past the plane is read.
        const Uint8* r1 = in + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, h - 1)) * w;
        for (int x = 0; x < hw; ++x) {
            const int x1 = std::min(2 * x + 1, w - 1);
            *out++ = static_cast<Uint8>((r0[2 * x] + r0[x1] + r1[2 * x] + r1[x1] + 2) / 4);
        }
    }
}

// Each plane is halved by itself. Rounding up at both steps makes the sizes agree: a width of 5
// has 3 chroma samples, halved to 2, and the halved width of 3 also needs 2.
Planes half_planes(const Planes& p) {
    Planes half;
    half.width = (p.width + 1) / 2;
    half.height = (p.height + 1) / 2;
    const std::size_t y_bytes = static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height);
    const std::size_t c_bytes = static_cast<std::size_t>(half.chroma_width()) * static_cast<std::size_t>(half.chroma_height());
    half.bytes.resize(y_bytes + 2 * c_bytes);
    halve_plane(p.y(), p.width, p.height, half.bytes.data());
    halve_plane(p.u(), p.chroma_width(), p.chroma_height(), half.bytes.data() + y_bytes);
    halve_plane(p.v(), p.chroma_width(), p.chroma_height(), half.bytes.data() + y_bytes + c_bytes);
    return half;
}
}  // namespace

bool read_planes(const Sprite& sprite, bool half, Planes& out, std::string& error) {
    const std::string file = sprite.file.string();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Emptying `out` matters: put takes empty bytes as the sign of a failed read.
    const auto fail = [&](const std::string& why) {
        error = file + ": " + why;
        png_image_free(&image);
        out = {};
        return false;
    };
    if (!png_image_begin_read_from_file(&image, file.c_str())) return fail(image.message);
    // The three planes have no place for alpha, so such a picture is refused rather than drawn
    // opaque.
    if (image.format & PNG_FORMAT_FLAG_ALPHA) return fail("has alpha, cannot be kept as planes");
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<Uint8> pixels;
    if (image.format & PNG_FORMAT_FLAG_COLORMAP) {
        // Baked art is paletted: each colour is converted once, each pixel looked up.
        image.format = PNG_FORMAT_RGB_COLORMAP;
        pixels.resize(PNG_IMAGE_SIZE(image));
        std::array<png_byte, 256 * 3> colours{};
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data())) return fail(image.message);
        // The palette array starts at zero, so entries the file does not define are converted as
        // black and the loop can run over all 256.
        std::array<Yuv, 256> yuv{};
        for (std::size_t i = 0; i < yuv.size(); ++i) yuv[i] = to_yuv(colours[3 * i], colours[3 * i + 1], colours[3 * i + 2]);
        fill_planes(out, w, h, [&](int x, int y) { return yuv[pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]]; });
    } else {
        // Here a pixel takes three bytes, and as fill_planes asks for colours per sample, each is
        // converted again for the brightness and chroma passes.
        image.format = PNG_FORMAT_RGB;
        pixels.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return fail(image.message);
        fill_planes(out, w, h, [&](int x, int y) {
            const Uint8* p = &pixels[3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x))];
            return to_yuv(p[0], p[1], p[2]);
        });
    }
    if (half) out = half_planes(out);
    return true;
}

// Returns a surface the caller frees, or null. SDL converts using the mode set in the cache's
// constructor.
SDL_Surface* planes_to_rgba(const Planes& planes) {
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, planes.width, planes.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (rgba && SDL_ConvertPixels(planes.width, planes.height, SDL_PIXELFORMAT_IYUV, planes.y(), planes.width,
                                  SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch) != 0) {
        SDL_FreeSurface(rgba);
        rgba = nullptr;
    }
    return rgba;
}

namespace {
using Read = TextureCache::Read;

// Runs on worker threads too, so it uses no renderer and reports failure inside the result instead
// of logging.
Read read_sprite(const Sprite& sprite, bool half) {
    Read r;
    if (sprite.planes)
        read_planes(sprite, half, r.planes, r.error);
    else
        r.pixels = read_picture(sprite, half, r.error);
    return r;
}

// Reads the first `n` of `wanted` side by side: this thread takes the first, a worker each of the others
// (one after another on this thread where no worker can start, as in a page).
void read_together(const TextureCache::Wanted* wanted, std::size_t n, Read* out) {
    // Each reader writes only its own out[i], so no lock is needed. `n` must be from 1 to
    // kReaders: the first is read unconditionally and `workers` has kReaders places.
    const auto read = [&](std::size_t i) { out[i] = read_sprite(*wanted[i].sprite, wanted[i].half); };
    std::array<std::thread, TextureCache::kReaders> workers;
    for (std::size_t i = 1; i < n; ++i) {
        if constexpr (!browser::kInPage) {
            try {
                workers[i] = std::thread(read, i);
                continue;
            } catch (const std::system_error&) {
            }
        }
        // Reached when threads are ruled out or one failed to start; the picture is then read here
        // before going on.
        read(i);
    }
    read(0);
    // All workers must be joined before returning: they use `read` and the caller's arrays by
    // reference, and destroying a joinable std::thread ends the program.
    for (auto& w : workers)
        if (w.joinable()) w.join();
}
}  // namespace

// Does not take over `pixels`; the caller still frees them.
SDL_Texture* TextureCache::upload(SDL_Surface* pixels) const {
    SDL_Texture* t = SDL_CreateTextureFromSurface(target_, pixels);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TextureCache::upload(const Planes& planes) const {
    if (!planes_native_) {  // the software renderer: SDL would keep the planes beside an RGB copy
        SDL_Surface* rgba = planes_to_rgba(planes);
        SDL_Texture* t = rgba ? upload(rgba) : nullptr;
        SDL_FreeSurface(rgba);
        return t;
    }
    SDL_Texture* t = SDL_CreateTexture(target_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STATIC, planes.width, planes.height);
    if (!t) return nullptr;
    if (SDL_UpdateYUVTexture(t, nullptr, planes.y(), planes.width, planes.u(), planes.chroma_width(), planes.v(),
                             planes.chroma_width()) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Worked out from the sprite's stated size, so room can be made before the file is opened. A 5 x 3
// picture costs 15 + 2 * 3 * 2 = 27 bytes as planes and 60 as RGBA.
std::size_t TextureCache::gpu_bytes(const Sprite& sprite, bool half) const {
    const auto w = static_cast<std::size_t>(half ? (sprite.width + 1) / 2 : sprite.width);
    const auto h = static_cast<std::size_t>(half ? (sprite.height + 1) / 2 : sprite.height);
    if (sprite.planes && planes_native_) return w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2);
    return w * h * 4;
}

// Uses up `read`, freeing its pixels and planes whatever happens. A failed picture is stored too,
// with no texture and 0 bytes, so later draws get null at once instead of reading the file and
// logging again each frame.
SDL_Texture* TextureCache::put(const Wanted& w, Read& read, std::uint64_t frame) {
    const auto key = std::make_pair(w.sprite, w.half);
    // An entry under the same key is a stale one, whose sprite now names another path; it must go
    // first, because emplace would not replace it.
    if (auto it = entries_.find(key); it != entries_.end()) erase(it);
    const bool any = read.pixels || !read.planes.bytes.empty();
    if (any) make_room(frame, gpu_bytes(*w.sprite, w.half));  // the old go before the new one is made
    Entry entry{w.sprite->path, read.pixels ? upload(read.pixels) : any ? upload(read.planes) : nullptr, 0, frame};
    if (entry.texture)
        entry.bytes = gpu_bytes(*w.sprite, w.half);
    else
        Log::line("sprite picture unreadable: " + w.sprite->path + " (" + (any ? SDL_GetError() : read.error) + ")");
    if (read.pixels) SDL_FreeSurface(read.pixels);
    read.pixels = nullptr;
    read.planes = {};
    SDL_Texture* texture = entry.texture;
    bytes_ += entry.bytes;
    peak_ = std::max(peak_, bytes_);  // as it was, for a moment at least
    // Stamping the entry with this frame also protects it from the make_room below.
    drawn(entries_.emplace(key, std::move(entry)).first->second, frame);
    if (bytes_ > budget_) make_room(frame);
    return texture;
}

void TextureCache::load_ahead(const std::vector<Wanted>& wanted, std::uint64_t frame, bool new_screen) {
    missing_.clear();
    for (const Wanted& w : wanted) {
        auto it = entries_.find(std::make_pair(w.sprite, w.half));
        // The key is only an address, so the path is compared as well, in case that sprite now
        // stands for a different picture.
        if (it != entries_.end() && it->second.path == w.sprite->path)
            drawn(it->second, frame);
        else if (std::find(missing_.begin(), missing_.end(), w) == missing_.end())
            missing_.push_back(w);
    }
    // Comes after the loop above has stamped what this frame needs, so pictures shared by both
    // screens survive.
    if (new_screen) forget_not_drawn_since(frame);
    std::size_t incoming = 0;
    for (const Wanted& w : missing_) incoming += gpu_bytes(*w.sprite, w.half);
    make_room(frame, incoming);  // before their pixels are read
    if (missing_.size() < 2) return;  // a single one is read where it is drawn
    // The biggest first, so that each round's readers finish at about the same time; a round is
    // uploaded before the next is read, so at most kReaders pictures wait as pixels.
    const auto pixels = [](const Wanted& w) { return static_cast<long>(w.sprite->width) * w.sprite->height; };
    std::sort(missing_.begin(), missing_.end(), [&](const Wanted& a, const Wanted& b) { return pixels(a) > pixels(b); });
    // put runs here after read_together has joined its workers, so textures are made on this
    // thread alone.
    for (std::size_t at = 0; at < missing_.size(); at += kReaders) {
        const std::size_t n = std::min(kReaders, missing_.size() - at);
        std::array<Read, kReaders> read;
        read_together(missing_.data() + at, n, read.data());
        for (std::size_t i = 0; i < n; ++i) put(missing_[at + i], read[i], frame);
    }
}

// Adds up the bytes of the distinct pictures used in one frame and keeps the highest total. A
// picture drawn twice counts once: 4 MB drawn twice and 2 MB drawn once make 6 MB.
void TextureCache::drawn(Entry& entry, std::uint64_t frame) {
    if (frame != counted_frame_) {
        counted_frame_ = frame;
        frame_bytes_ = 0;
    }
    if (entry.counted_frame != frame) {
        entry.counted_frame = frame;
        frame_bytes_ += entry.bytes;
        busiest_ = std::max(busiest_, frame_bytes_);
    }
    entry.last_used = frame;
}

// Keeps bytes_ in step with what is alive, so entries should be removed through here. Returns the
// next iterator, which lets the sweeps below erase while walking.
TextureCache::Entries::iterator TextureCache::erase(Entries::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    return entries_.erase(it);
}

// Returns null for a picture that could not be read. The texture stays the cache's property and
// may be destroyed in a later frame, so it should be asked for again at each draw.
SDL_Texture* TextureCache::get(const Sprite& sprite, std::uint64_t frame, bool half) {
    const auto key = std::make_pair(&sprite, half);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.path == sprite.path) {
        drawn(it->second, frame);
        return it->second.texture;
    }
    // Room is made before reading, so old textures are gone before the new pixels take memory.
    make_room(frame, gpu_bytes(sprite, half));
    Read read = read_sprite(sprite, half);
    return put(Wanted{&sprite, half}, read, frame);
}

// Evicts the least recently used entry until `incoming` fits. With a budget of 100, entries of 30
// last used in frames 3, 5 and 7, and 50 incoming in frame 7, the first two go and 30 + 50 fits.
// Entries of 0 bytes are skipped, as dropping them frees nothing. Pictures used in this frame are
// never dropped, so the budget can be exceeded.
void TextureCache::make_room(std::uint64_t frame, std::size_t incoming) {
    while (bytes_ + incoming > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.bytes > 0 && it->second.last_used < frame &&
                (oldest == entries_.end() || it->second.last_used < oldest->second.last_used))
                oldest = it;
        if (oldest == entries_.end()) return;  // everything alive is on this frame's screen
        erase(oldest);
    }
}

// `frame` must not be behind any last_used: the subtraction is unsigned and would wrap to a huge
// age. Failed entries are dropped here as well, so an unreadable picture gets another try when it
// is next asked for.
void TextureCache::forget_unused(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = frame - it->second.last_used > kKeepFrames ? erase(it) : std::next(it);
}

// Ignores the budget: whatever was not stamped in `frame` goes, failed entries included.
void TextureCache::forget_not_drawn_since(std::uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.last_used < frame ? erase(it) : std::next(it);
}

}  // namespace tw::sdl
