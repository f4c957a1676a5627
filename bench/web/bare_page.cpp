// The floor of the web benchmarks: a bare SDL2 wasm page built by the same toolchain
// and libraries as the app, that draws one SVG picture and two texts every frame in
// a full-window canvas. bench/web/measure.mjs times it beside the app.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdlib>

namespace {

struct Page {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Texture* texts[2] = {};
};

SDL_Texture* text(SDL_Renderer* renderer, TTF_Font* font, const char* words) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, words, SDL_Color{40, 30, 20, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

void frame(void* data) {
    auto* page = static_cast<Page*>(data);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(page->renderer, &width, &height);
    SDL_SetRenderDrawColor(page->renderer, 30, 30, 30, 255);
    SDL_RenderClear(page->renderer);
    SDL_Rect picture{width / 10, height / 4, height / 2, height / 2};
    SDL_RenderCopy(page->renderer, page->picture, nullptr, &picture);
    for (int i = 0; i < 2; ++i) {
        int w = 0, h = 0;
        SDL_QueryTexture(page->texts[i], nullptr, nullptr, &w, &h);
        SDL_Rect at{width / 2, height / 3 + i * h * 2, w, h};
        SDL_RenderCopy(page->renderer, page->texts[i], nullptr, &at);
    }
    SDL_RenderPresent(page->renderer);
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    auto* page = new Page(); // kept for the page's life
    page->window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    page->renderer =
        SDL_CreateRenderer(page->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Surface* svg = IMG_Load("/perico.svg");
    if (!svg) std::abort();
    page->picture = SDL_CreateTextureFromSurface(page->renderer, svg);
    SDL_FreeSurface(svg);
    TTF_Font* font = TTF_OpenFont("/font.otf", 48);
    if (!font) std::abort();
    page->texts[0] = text(page->renderer, font, "Aprender a leer");
    page->texts[1] = text(page->renderer, font, "¡Hola! Toca «Aprender a leer».");
    emscripten_set_main_loop_arg(&frame, page, 0, true);
}
