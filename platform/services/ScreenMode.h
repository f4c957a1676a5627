#pragma once

#include <functional>

namespace perico {

class EventLog;

// Whether the app fills the screen, and whether it is locked to it (a kiosk, which
// is full screen too): the settings ask, the command line may require either for
// the run, and the window host follows. Without a window the wish is only kept;
// each change is told to the events file.
class ScreenMode {
  public:
    explicit ScreenMode(EventLog& events) : events_(events) {}

    bool fullscreen() const { return fullscreen_ || required_.fullscreen || kiosk(); }
    bool kiosk() const { return kiosk_ || required_.kiosk; }
    // The settings' wish, which the required modes stand over.
    void set(bool fullscreen, bool kiosk);
    // For the whole run, whatever the settings say.
    void require(bool fullscreen, bool kiosk);

    // The window host's part: told the full screen now and at each change.
    void follow(std::function<void(bool fullscreen)> host);

  private:
    struct Modes {
        bool fullscreen = false;
        bool kiosk = false;
    };
    void change(Modes wished, Modes required);

    EventLog& events_;
    bool fullscreen_ = false;
    bool kiosk_ = false;
    Modes required_;
    std::function<void(bool)> host_;
};

} // namespace perico
