#include "platform/host/WindowHost.h"

#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/host/Letterbox.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/services/Clock.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace perico {

namespace {

constexpr double longestFrame = 0.1; // a stall (a dragged window) is not a leap in time
constexpr int firstTouchId = 100;
constexpr int mouseTouchId = 0; // on a desktop the mouse is a finger too
constexpr float standardGravity = 9.80665f;
constexpr int minimumWidth = 640; // the smallest window the layouts are made for
constexpr int minimumHeight = 360;
constexpr int iconSize = 64;              // what desktops show in task bars and switchers
constexpr double frameSeconds = 1.0 / 60; // the pace of frames not drawn, as a display's

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_F11:
        return Key::F11;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        break;
    }
    if (code >= SDLK_0 && code <= SDLK_9) return digitKey(code - SDLK_0);
    // SDL numbers the pad 1 to 9, then 0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return digitKey(code - SDLK_KP_1 + 1);
    if (code == SDLK_KP_0) return Key::Digit0;
    return std::nullopt;
}

// F11, or Alt+Enter.
bool isFullscreenKey(const SDL_Keysym& key) {
    bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

} // namespace

WindowHost::WindowHost(Engine& engine, const std::string& title, int width, int height) : engine_(engine) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, minimumWidth, minimumHeight);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    renderer_ = std::make_unique<Renderer>(renderer);
    syncScreenSize();
    openTiltSensor();
    // The app's wish for full screen, now and whenever it changes.
    Platform::current().screenMode().follow([this](bool fullscreen) {
        if (fullscreen != fullscreen_) toggleFullscreen();
    });
}

void WindowHost::openTiltSensor() {
    Input* input = engine_.system<Input>();
    if (!input || SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Takes the first accelerometer that opens; one that fails to open is passed over for the
    // next. Input is told of a sensor only once one is open.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && (sensor_ = SDL_SensorOpen(i))) {
            input->setTiltSensor(true);
            return;
        }
}

void WindowHost::readTiltSensor() {
    Input* input = engine_.system<Input>();
    float data[3] = {};
    // When a reading fails, the last tilt stays in place instead of dropping to zero.
    if (!sensor_ || !input || SDL_SensorGetData(sensor_, data, 3) != 0) return;
    // SDL reports m/s²; the behaviours expect the tilt in units of gravity.
    input->setTilt({data[0] / standardGravity, data[1] / standardGravity, data[2] / standardGravity});
}

WindowHost::~WindowHost() {
    Platform::current().screenMode().follow({});
    if (sensor_) SDL_SensorClose(sensor_);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

void WindowHost::setIcon(const Picture& picture) {
    Surface icon = picture.rasterise(iconSize, iconSize);
    if (!icon.empty()) SDL_SetWindowIcon(window_, icon.sdl());
}

void WindowHost::syncScreenSize() {
    // Updated even when the size stays the same, because the offset can still change: going from
    // 600 by 800 to 600 by 900 keeps an area of 600 by 450 but moves it up from 175 to 225.
    area_ = Letterbox::areaFor(renderer_->targetSize());
    // This runs on every frame, so the engine is told only of a real change.
    if (engine_.screenSize() != area_.size()) engine_.setScreenSize(area_.size());
}

// The size hint binds only a window manager that reads it, and not every resize
// asks one (a program may resize the window itself): a smaller window grows back.
void WindowHost::keepMinimumSize() {
    if (fullscreen_) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width < minimumWidth || height < minimumHeight)
        SDL_SetWindowSize(window_, std::max(width, minimumWidth), std::max(height, minimumHeight));
}

// Under a window manager (the window has a frame) its own full screen, which covers
// the display exactly and puts the window back where it was. Without one, a
// borderless window over the whole display: there SDL's desktop full screen leaves
// the window at its size while SDL draws for the display's, and nothing brings the
// old size back.
void WindowHost::toggleFullscreen() {
    if (fullscreen_ && managedFullscreen_) {
        SDL_SetWindowFullscreen(window_, 0);
        fullscreen_ = false;
        return;
    }
    if (fullscreen_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        fullscreen_ = false;
        return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    managedFullscreen_ = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                         top + left + bottom + right > 0;
    if (managedFullscreen_) {
        fullscreen_ = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
    fullscreen_ = true;
    // The new size is read when the window reports it; every frame checks it too.
}

bool WindowHost::handle(const SDL_Event& event) {
    UiSystem* ui = engine_.system<UiSystem>();
    Input* input = engine_.system<Input>();
    Vec2 output = renderer_->targetSize();
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window coordinates (y down) to screen pixels (y up), minding high-density displays
    // and the letterbox bars.
    auto toScreen = [&](float x, float y) {
        return Letterbox::toArea({x * output.x / windowWidth, output.y - y * output.y / windowHeight},
                                 output);
    };
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat) break;
        if (isFullscreenKey(event.key.keysym)) {
            // A kiosk stays full screen.
            ScreenMode& mode = Platform::current().screenMode();
            if (event.type == SDL_KEYDOWN && !mode.kiosk()) toggleFullscreen();
            // Alt+Enter is the window's; the Enter of a lesson stays a plain Enter.
            if (event.key.keysym.sym != SDLK_F11) break;
        }
        if (auto key = keyFor(event.key.keysym.sym); key && input)
            event.type == SDL_KEYDOWN ? input->pressKey(*key) : input->releaseKey(*key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches come as finger events; SDL's mouse copies of them are skipped.
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        Vec2 at = toScreen(event.button.x, event.button.y);
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        MouseButton button = event.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                             : event.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                        : MouseButton::Left;
        if (input) down ? input->pressMouseButton(button) : input->releaseMouseButton(button);
        if (button != MouseButton::Left || down == mouseDown_) break;
        mouseDown_ = down;
        if (ui) down ? ui->pointerDown(mouseTouchId, at) : ui->pointerUp(mouseTouchId, at);
        if (input) down ? input->touchBegan(mouseTouchId, at) : input->touchEnded(mouseTouchId, at);
        break;
    }
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 at = toScreen(event.motion.x, event.motion.y);
        if (ui) ui->pointerMove(mouseTouchId, at);
        if (input) {
            input->moveMouse(at);
            if (mouseDown_) input->touchMoved(mouseTouchId, at);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // The precise amounts: a touchpad turns a fraction of a notch at a time, and
        // the whole notches alone would move a list in jumps of a row, late.
        Vec2 wheel{event.wheel.preciseX, event.wheel.preciseY};
        if (ui) ui->scroll(toScreen(static_cast<float>(x), static_cast<float>(y)), wheel);
        if (input) input->scrollMouse(wheel);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int id = firstTouchId + static_cast<int>(event.tfinger.fingerId);
        Vec2 at =
            Letterbox::toArea({event.tfinger.x * output.x, output.y - event.tfinger.y * output.y}, output);
        if (event.type == SDL_FINGERDOWN) {
            if (ui) ui->pointerDown(id, at);
            if (input) input->touchBegan(id, at);
        } else if (event.type == SDL_FINGERUP) {
            if (ui) ui->pointerUp(id, at);
            if (input) input->touchEnded(id, at);
        } else {
            if (ui) ui->pointerMove(id, at);
            if (input) input->touchMoved(id, at);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void WindowHost::handleWindowEvent(std::uint8_t event) {
    Input* input = engine_.system<Input>();
    switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        keepMinimumSize();
        syncScreenSize();
        repaint_.invalidate();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
        visible_ = false;
        if (input) input->loseFocus();
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
        visible_ = true;
        repaint_.invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (input) input->loseFocus();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (input && visible_) input->gainFocus();
        break;
    default:
        break;
    }
}

bool WindowHost::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!handle(event)) return false;
    return true;
}

void WindowHost::draw() {
    sceneRenderer_.render(engine_, *renderer_);
    renderer_->present();
    ++presented_;
    // Once a scene just loaded is on screen, the textures of its hidden screens are
    // made, not in the frames that show them.
    if (engine_.scenesBuilt() != preparedScenes_) {
        preparedScenes_ = engine_.scenesBuilt();
        sceneRenderer_.prepare(engine_, *renderer_);
    }
}

void WindowHost::run(const std::function<void()>& afterFrame) {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = SDL_GetPerformanceCounter();
    for (Turn turn = frame(afterFrame); turn != Turn::Ended; turn = frame(afterFrame)) {
        if (turn == Turn::Drawn) continue;
        // Nothing new to show: sleep until an event comes or the next frame is due.
        double left =
            frameSeconds - static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
        if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000));
    }
}

WindowHost::Turn WindowHost::frame(const std::function<void()>& afterFrame) {
    if (engine_.quitRequested() || !pollEvents()) return Turn::Ended;
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastFrame_ == 0) lastFrame_ = now;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = std::min(longestFrame, static_cast<double>(now - lastFrame_) / frequency);
    lastFrame_ = now;
    readTiltSensor();
    syncScreenSize();
    engine_.frame(elapsed);
    renderer_->setViewport(&area_);
    if (renderer_->fontsArrived()) repaint_.invalidate();
    bool drawn = visible_ && repaint_.needed(engine_, sceneRenderer_, *renderer_);
    if (drawn) draw();
    if (afterFrame) afterFrame();
    return drawn ? Turn::Drawn : Turn::Unchanged;
}

Surface WindowHost::capture() const {
    return renderer_->capture();
}

} // namespace perico
