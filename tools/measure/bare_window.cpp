// The yardstick for tools/measure.sh: a bare SDL program that does what any
// game of this kind does before its own code counts: opens the same portrait
// window with the same renderer, opens the audio device (playing silence),
// draws a picture and a few textured triangles, presents and then waits to be
// closed. It prints when the frame was presented (wall clock, microseconds),
// so that start-up and memory can be compared with the game's in the same run.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
void silence(void*, Uint8* stream, int len) { std::memset(stream, 0, static_cast<std::size_t>(len)); }

// A 256 x 256 picture made here: a soft gradient with a disc, so that the driver samples a real texture.
SDL_Texture* make_picture(SDL_Renderer* renderer) {
    constexpr int kSide = 256;
    std::vector<Uint32> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2, dy = y - kSide / 2;
            const Uint32 a = dx * dx + dy * dy < 100 * 100 ? 255U : 128U;
            pixels[static_cast<std::size_t>(y * kSide + x)] = (a << 24) | (static_cast<Uint32>(x) << 16) |
                                                             (static_cast<Uint32>(y) << 8) | 0xc0U;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

int main(int, char**) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = silence;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio) SDL_PauseAudioDevice(audio, 0);
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = std::min(1280, usable.h * 9 / 10), w = h * 9 / 16;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 2;
    }
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_Texture* picture = make_picture(renderer);
    SDL_SetRenderDrawColor(renderer, 255, 246, 236, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{412, 400, 256, 256};
    SDL_RenderCopy(renderer, picture, nullptr, &where);
    // A small fan of textured, coloured triangles.
    std::vector<SDL_Vertex> fan{{{540, 1200}, {255, 255, 255, 255}, {0.5f, 0.5f}}};
    std::vector<int> indices;
    for (int k = 0; k <= 12; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / 12;
        fan.push_back({{540 + 300 * SDL_cosf(a), 1200 + 300 * SDL_sinf(a)},
                       {255, static_cast<Uint8>(128 + 10 * k), 200, 255},
                       {0.5f + 0.5f * SDL_cosf(a), 0.5f + 0.5f * SDL_sinf(a)}});
        if (k > 0) indices.insert(indices.end(), {0, k, k + 1});
    }
    SDL_RenderGeometry(renderer, picture, fan.data(), static_cast<int>(fan.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::printf("first present at %lld us\n", static_cast<long long>(us.count()));
    std::fflush(stdout);
    for (SDL_Event e; SDL_WaitEvent(&e);)
        if (e.type == SDL_QUIT) break;
    if (audio) SDL_CloseAudioDevice(audio);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
