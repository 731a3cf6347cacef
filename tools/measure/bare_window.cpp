// The yardstick for tools/measure.sh: a bare SDL program that opens the same
// portrait window with the same renderer as the game, presents one frame and
// then waits to be closed. It prints when the frame was presented (wall
// clock, microseconds), so that start-up and memory can be compared with the
// game's in the same run.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 2;
    }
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
    SDL_SetRenderDrawColor(renderer, 255, 246, 236, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::printf("first present at %lld us\n", static_cast<long long>(us.count()));
    std::fflush(stdout);
    for (SDL_Event e; SDL_WaitEvent(&e);)
        if (e.type == SDL_QUIT) break;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
