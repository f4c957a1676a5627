#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct _SDL_Sensor;
union SDL_Event;

namespace perico {

class Engine;
class Surface;

// Runs the engine in a resizable window with real time: mouse and touch become
// pointers and touches, keys and the tilt sensor reach the input service, F11 or
// Alt+Enter switch a borderless full screen on and off (off restores the
// window's size and place), closing the window ends the loop cleanly. The engine's screen follows
// every resize, letterboxed below 4:3 (see Letterbox).
class WindowHost {
public:
    WindowHost(Engine& engine, const std::string& title, int width, int height);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs until the app quits or the window closes; `afterFrame` runs after each drawn frame.
    void run(const std::function<void()>& afterFrame = {});
    // One turn of that loop, for a host whose loop is the browser's: events, the
    // engine's step, drawing. False once the app quits or the window closes.
    bool frame(const std::function<void()>& afterFrame = {});
    Surface capture() const;

    SceneRenderer& sceneRenderer() { return sceneRenderer_; }

private:
    bool handle(const SDL_Event& event);
    void syncScreenSize();
    void toggleFullscreen();
    void openTiltSensor();
    void readTiltSensor();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SceneRenderer sceneRenderer_;
    std::uint64_t preparedScenes_ = 0;   // the scene whose textures are made
    std::uint64_t lastFrame_ = 0;        // the performance counter at the last frame
    struct _SDL_Sensor* sensor_ = nullptr;
    bool mouseDown_ = false;
    Rect area_;   // where the engine's screen lies in the window (pixels, y up)
    bool fullscreen_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;   // the window's place before full screen
};

} // namespace perico
