// The web app's entry: the same platform, engine and scenes as the window app,
// turned by the browser's loop. The page calls main() on its first touch, so that
// the sound device opens when the browser allows it; with "--events" (the page's
// address ends in "?events") the events file of the desktop's --events is written
// to /tmp/perico-events.jsonl, for the browser test.
#include "Scenes/SceneCatalog.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlCaptureSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/WebMicrophonePermission.h"
#include "platform/crypto/Sha256.h"
#include "platform/host/SdlRuntime.h"
#include "platform/host/StandardSystems.h"
#include "platform/host/WebHost.h"
#include "platform/services/WebAssetPackages.h"
#include "platform/services/WebBrowser.h"
#include "platform/services/WebUserFiles.h"

#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>

using namespace perico;

namespace {

// Everything the page runs on. It lives as long as the page: the browser's loop
// never returns to main().
struct WebApp {
    SdlRuntime sdl{true};
    Platform platform;
    PlatformScope scope{platform};
    AudioDevice device{platform.audio(), platform.log()};
    Engine engine{platform};
    std::unique_ptr<WebHost> host;

    explicit WebApp(const PlatformOptions& options) : platform(options) {
        // Set by the page's loader when the browser's copy of the data folder could not be used.
        if (const char* problem = std::getenv("PERICO_STORAGE_PROBLEM"); problem && *problem)
            platform.log().warning(std::string("browser storage: ") + problem);
        platform.setBrowser(std::make_unique<WebBrowser>(platform.events()));
        platform.setMicrophonePermission(std::make_unique<WebMicrophonePermission>(platform));
        platform.setAssetPackages(std::make_unique<WebAssetPackages>());
        platform.setUserFiles(std::make_unique<WebUserFiles>());
        platform.microphone().setSource(std::make_unique<SdlCaptureSource>());
        addStandardSystems(engine, &device);
        host = std::make_unique<WebHost>(engine, "Perico");
        SceneCatalog::addAll(engine.sceneLoader());
        engine.startWith(SceneCatalog::firstScene());
    }
};

} // namespace

// Called by the page while it waits for the first touch: what the first frame would
// do first that needs neither the window nor the sound, done ahead (the course's
// content, read once for the app's life, and the crypto library's one-time set-up,
// which the store's first read would pay).
extern "C" EMSCRIPTEN_KEEPALIVE void perico_prepare() {
    try {
        SceneCatalog::course();
        Sha256::digest(std::string_view("perico"));
    } catch (const std::exception&) {
        // main() meets the same problem, and reports it.
    }
}

int main(int argc, char** argv) {
    PlatformOptions options;
    if (argc > 1 && std::string_view(argv[1]) == "--events") options.eventsFile = "/tmp/perico-events.jsonl";
    try {
        auto* app = new WebApp(options); // kept for the page's life
        app->host->run();
    } catch (const std::exception& error) {
        std::cerr << "perico: " << error.what() << "\n";
        return 1;
    }
}
