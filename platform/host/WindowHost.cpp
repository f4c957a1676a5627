#include "platform/host/WindowHost.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/render/Surface.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace perico {

namespace {
constexpr double longestFrame = 0.1;   // a stall (a dragged window) is not a leap in time
constexpr int firstTouchId = 100;
} // namespace

WindowHost::WindowHost(Engine& engine, const std::string& title, int width, int height) : engine_(engine) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    renderer_ = std::make_unique<Renderer>(renderer);
    syncScreenSize();
}

WindowHost::~WindowHost() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

void WindowHost::syncScreenSize() { engine_.setScreenSize(renderer_->outputSize()); }

void WindowHost::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    syncScreenSize();
}

bool WindowHost::handle(const SDL_Event& event) {
    UiSystem* ui = engine_.system<UiSystem>();
    Vec2 output = renderer_->outputSize();
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window coordinates (y down) to screen pixels (y up), minding high-density displays.
    auto toScreen = [&](float x, float y) {
        return Vec2{x * output.x / windowWidth, output.y - y * output.y / windowHeight};
    };
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (ui && event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            ui->pointerDown(0, toScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (ui && event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            ui->pointerUp(0, toScreen(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (ui && event.motion.which != SDL_TOUCH_MOUSEID) ui->pointerMove(0, toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        if (ui) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            ui->scroll(toScreen(x, y), {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (ui) {
            int id = firstTouchId + static_cast<int>(event.tfinger.fingerId);
            Vec2 at{event.tfinger.x * output.x, output.y - event.tfinger.y * output.y};
            if (event.type == SDL_FINGERDOWN) ui->pointerDown(id, at);
            else if (event.type == SDL_FINGERUP) ui->pointerUp(id, at);
            else ui->pointerMove(id, at);
        }
        break;
    default: break;
    }
    return true;
}

void WindowHost::run(const std::function<void()>& afterFrame) {
    Uint64 last = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine_.quitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!handle(event)) return;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = std::min(longestFrame, static_cast<double>(now - last) / frequency);
        last = now;
        engine_.frame(elapsed);
        sceneRenderer_.render(engine_, *renderer_);
        renderer_->present();
        if (afterFrame) afterFrame();
    }
}

Surface WindowHost::capture() const { return renderer_->capture(); }

} // namespace perico
