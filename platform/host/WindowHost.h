#pragma once

#include "platform/host/Repaint.h"
#include "platform/host/SceneRenderer.h"
#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct _SDL_Sensor;
union SDL_Event;

namespace perico {

class Engine;
class Picture;
class Surface;

// Runs the engine in a resizable window with real time: mouse and touch become
// pointers and touches, keys and the tilt sensor reach the input service, F11 or
// Alt+Enter switch the full screen on and off (off restores the window's size and
// place), closing the window ends the loop cleanly. The engine's screen follows
// every resize, letterboxed below 4:3 (see Letterbox).
// A frame that would show the same picture as the last (see Repaint), and every
// frame of a hidden or minimised window, is neither drawn nor presented: the loop
// then waits for the next event or the next frame's time, so the engine's clock,
// delayed calls and sound keep their timing while a still screen costs nearly nothing.
class WindowHost {
  public:
    WindowHost(Engine& engine, const std::string& title, int width, int height);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The window's icon, rasterised at the size desktops show.
    void setIcon(const Picture& picture);
    // Runs until the app quits or the window closes; `afterFrame` runs after each frame.
    void run(const std::function<void()>& afterFrame = {});
    // What one turn of the loop did.
    enum class Turn { Ended, Drawn, Unchanged };
    // One turn of that loop, for a host whose loop is the browser's: events, the
    // engine's step, drawing if the picture changed. It never waits: `run` rests
    // after an unchanged turn, and the browser's loop calls again at its own pace.
    Turn frame(const std::function<void()>& afterFrame = {});
    // How many frames were presented so far (the rest were the same picture, or hidden).
    std::uint64_t presented() const { return presented_; }
    Surface capture() const;

    SceneRenderer& sceneRenderer() { return sceneRenderer_; }
    Renderer& renderer() { return *renderer_; }
    SDL_Window* sdl() const { return window_; }

  private:
    bool handle(const SDL_Event& event);
    void handleWindowEvent(std::uint8_t event);
    bool pollEvents();
    void draw();
    void syncScreenSize();
    void keepMinimumSize();
    void toggleFullscreen();
    void openTiltSensor();
    void readTiltSensor();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SceneRenderer sceneRenderer_;
    std::uint64_t preparedScenes_ = 0; // the scene whose textures are made
    std::uint64_t lastFrame_ = 0;      // the performance counter at the last frame
    struct _SDL_Sensor* sensor_ = nullptr;
    bool mouseDown_ = false;
    Rect area_; // where the engine's screen lies in the window (pixels, y up)
    bool fullscreen_ = false;
    bool managedFullscreen_ = false; // the window manager's full screen, not our borderless one
    bool visible_ = true;
    Repaint repaint_;
    std::uint64_t presented_ = 0;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_; // the window's place before full screen
};

} // namespace perico
