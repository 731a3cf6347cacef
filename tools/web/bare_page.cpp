// The yardstick for the page's first frame: a bare SDL2 WebAssembly page that
// opens a canvas and draws one picture (the logo) with the same libraries,
// nothing else. tests/web reads when each page showed its first frame.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* picture = IMG_LoadTexture(renderer, "/bare/Logo.png");
    SDL_SetRenderDrawColor(renderer, 253, 228, 239, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    EM_ASM({ if (Module.twirlFirstFrame) Module.twirlFirstFrame(); });
    return 0;
}
