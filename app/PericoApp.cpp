/*
 * Runs the app from the parsed command line, either as a counted loop of frames without a window
 * or in a window with sound and a live microphone. Both ways build the same chain: SDL runtime,
 * Platform and its scope, Engine with the standard systems, host, scenes, first scene. The later
 * objects take the earlier ones, and as locals they are destroyed in reverse, so the order of
 * declaration matters. The exit code is 0 for a finished run, 1 for a missed screenshot, 2 for no
 * display and 3 for a failed script.
 */
#include "app/PericoApp.h"

#include "Scenes/SceneCatalog.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/audio/SdlCaptureSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/SceneLoader.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/InputScriptError.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WindowHost.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/services/Clock.h"

#include <iostream>
#include <sstream>

using namespace perico;

namespace {

constexpr int defaultFrames = 600;
constexpr int scriptFailed = 3;

PlatformOptions platformOptions(const CommandLine& options, bool headless) {
    PlatformOptions platform;
    platform.dataDir = options.dataDir;
    platform.deviceIdentity = options.device;
    platform.seed = options.seed;
    platform.eventsFile = options.eventsFile;
    platform.headless = headless;
    return platform;
}

// A script whose last action would come after the run's end is refused, not cut short in silence.
InputScript scriptWithin(const std::filesystem::path& file, int frames) {
    InputScript script = InputScript::load(file);
    double end = frames / 60.0;
    // The small margin absorbs rounding. With 120 frames the end is 2 s, so an action due at 2 s
    // passes and one at 2.5 s is refused.
    if (auto last = script.lastDue(); last && last->time > end + 1e-7) {
        std::ostringstream message;
        message << file.string() << ":" << last->line << ": this action is due at " << last->time
                << " s at the earliest, after the run ends at " << end << " s (--frames " << frames
                << "; a second is 60 frames)";
        throw InputScriptError(message.str());
    }
    return script;
}

std::string startScene(const CommandLine& options) {
    return options.scene.empty() ? SceneCatalog::firstScene() : options.scene;
}

} // namespace

// Gives nothing when the name can be used. An empty name passes because startScene() replaces it
// with the first scene. The catalogue fills a loader of its own, so no Engine is needed to check a
// name.
std::optional<std::string> PericoApp::sceneProblem(const std::string& name) {
    if (name.empty()) return std::nullopt;
    SceneLoader loader;
    SceneCatalog::addAll(loader);
    if (loader.contains(name)) return std::nullopt;
    std::string known;
    for (const std::string& scene : loader.names())
        known += (known.empty() ? "\"" : ", \"") + scene + "\"";
    return "no scene is named \"" + name + "\"; the scenes are " + known;
}

int PericoApp::run() {
    // Comes before the display test, so a headless run does not need a display.
    if (options_.headless) return runHeadless();
    if (!SdlRuntime::displayAvailable()) {
        std::cerr << "perico: there is no display to open a window on; run with --headless "
                     "(for example: perico --headless --frames 120 --screenshot out.png)\n";
        return 2;
    }
    return runWindow();
}

int PericoApp::runHeadless() {
    SdlRuntime sdl(false);
    Platform platform(platformOptions(options_, true));
    PlatformScope scope(platform);
    if (!options_.microphone.empty())
        platform.microphone().setSource(CaptureSourceFactory::fromFlag(options_.microphone));
    platform.screenMode().require(options_.fullscreen, options_.kiosk);
    Engine engine(platform);
    addStandardSystems(engine);
    int frames = options_.frames.value_or(defaultFrames);
    // Stays null without a script, which is why each use below tests it first.
    InputScriptPlayer* player = nullptr;
    if (!options_.inputScript.empty())
        player = &engine.addSystem<InputScriptPlayer>(scriptWithin(options_.inputScript, frames));
    HeadlessHost host(engine, options_.width, options_.height);
    // The player is made before the host, so it gets the screen area only now, before the first
    // scene starts.
    if (player)
        player->setScreenArea(host.screenArea(),
                              {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(startScene(options_));

    std::vector<CommandLine::Screenshot> pending = options_.screenshots;
    // Counting from 1 makes frame == frames the last one. A quit request ends the loop earlier,
    // and then no frame counts as the last.
    for (int frame = 1; frame <= frames && !engine.quitRequested(); ++frame) {
        host.frame();
        double now = platform.clock().time();
        bool last = frame == frames;
        std::vector<std::string> wanted = player ? player->takeScreenshots() : std::vector<std::string>{};
        for (auto it = pending.begin(); it != pending.end();) {
            // A timed picture is taken on the first frame whose clock reaches its time, the margin
            // covering rounding in the clock; an untimed one waits for the last frame.
            if ((it->at && now + 1e-9 >= *it->at) || (!it->at && last)) {
                wanted.push_back(it->file.string());
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        if (!wanted.empty()) {
            // One rendering serves all the files wanted on this frame, both the script's and the
            // command line's.
            Surface shot = host.render();
            for (const std::string& file : wanted)
                shot.savePng(file);
        }
        // Tested after the saving, so pictures due on the frame where the script fails are still
        // written.
        if (player && player->failure()) {
            std::cerr << "perico: " << *player->failure() << "\n";
            return scriptFailed;
        }
    }
    // Left here are times past the end, such as --at 5 with 120 frames, and untimed pictures when
    // a quit came first.
    for (const auto& missed : pending)
        std::cerr << "perico: the run ended before the screenshot " << missed.file << " was due\n";
    return pending.empty() ? 0 : 1;
}

int PericoApp::runWindow() {
    SdlRuntime sdl(true);
    Platform platform(platformOptions(options_, false));
    PlatformScope scope(platform);
    // Declared before the engine, whose systems are given its address, so it is destroyed after
    // the engine.
    AudioDevice device(platform.audio(), platform.log());
    platform.microphone().setSource(std::make_unique<SdlCaptureSource>());
    platform.screenMode().require(options_.fullscreen, options_.kiosk);
    Engine engine(platform);
    addStandardSystems(engine, &device);
    WindowHost host(engine, "Perico", options_.width, options_.height);
    host.setIcon(*Picture::asset("icono.svg"));
    SceneCatalog::addAll(engine.sceneLoader());
    engine.startWith(startScene(options_));
    host.run();
    return 0;
}
