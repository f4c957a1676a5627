#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Listening.h"
#include "platform/audio/Microphone.h"
#include "platform/services/AdvertisingService.h"
#include "platform/services/AssetPackages.h"
#include "platform/services/Browser.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"
#include "platform/services/DateTime.h"
#include "platform/services/Device.h"
#include "platform/services/EventLog.h"
#include "platform/services/Log.h"
#include "platform/services/MicrophonePermission.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/Random.h"
#include "platform/services/ReviewService.h"
#include "platform/services/ScreenMode.h"
#include "platform/services/UserFiles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace perico {

struct PlatformOptions {
    std::filesystem::path dataDir;     // empty: the XDG data folder
    std::string deviceIdentity;        // empty: the identity kept in the data folder
    std::optional<std::uint64_t> seed; // empty: a fresh seed each run
    std::filesystem::path eventsFile;  // empty: no events file
    bool headless = false;
    bool echoLog = true;
    std::optional<std::string> locale; // empty: the system's (SystemLocale)
};

// The one explicit context of services. The executable and the tools install one
// at start; tests install their own. Behaviours and scene builders reach it through
// their engine (engine().platform()); only class-wide operations, which have no
// engine (the store, the recorder, the sound settings), read Platform::current().
class Platform {
  public:
    explicit Platform(const PlatformOptions& options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& current();
    static bool isInstalled() { return current_ != nullptr; }
    // The log file in the data folder.
    static constexpr const char* logFileName = DataFolder::logFileName;

    Clock& clock() { return clock_; }
    Log& log() { return log_; }
    EventLog& events() { return events_; }
    DataFolder& dataFolder() { return *dataFolder_; }
    Device& device() { return *device_; }
    PreferenceStore& preferences() { return *preferences_; }
    // The preference file of the person folder in use (the data folder's own until one is chosen).
    PreferenceStore& personPreferences();
    Random& random() { return random_; }
    DateTime& dateTime() { return dateTime_; }
    AudioMixer& audio() { return audio_; }
    Microphone& microphone() { return microphone_; }
    Listening& listening() { return listening_; }
    ScreenMode& screenMode() { return screenMode_; }
    bool headless() const { return headless_; }
    // The system's language and region, as "es_ES" (see SystemLocale); may be empty.
    const std::string& locale() const { return locale_; }
    // After the data folder's contents were replaced as a whole (a copy restored):
    // its records are named after the identity it holds now.
    void dataFolderReplaced();

    // The outside services; a platform without them has implementations that say so.
    // A port (or a test) installs its own.
    AdvertisingService& advertising() { return *advertising_; }
    ReviewService& review() { return *review_; }
    Browser& browser() { return *browser_; }
    MicrophonePermission& microphonePermission() { return *microphonePermission_; }
    AssetPackages& assetPackages() { return *assetPackages_; }
    UserFiles& userFiles() { return *userFiles_; }
    void setAdvertising(std::unique_ptr<AdvertisingService> service) { advertising_ = std::move(service); }
    void setReview(std::unique_ptr<ReviewService> service) { review_ = std::move(service); }
    void setBrowser(std::unique_ptr<Browser> browser) { browser_ = std::move(browser); }
    void setMicrophonePermission(std::unique_ptr<MicrophonePermission> permission) {
        microphonePermission_ = std::move(permission);
    }
    void setAssetPackages(std::unique_ptr<AssetPackages> packages) { assetPackages_ = std::move(packages); }
    void setUserFiles(std::unique_ptr<UserFiles> files) { userFiles_ = std::move(files); }

  private:
    friend class PlatformScope;
    static Platform* current_;

    Clock clock_;
    Log log_;
    EventLog events_{clock_};
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<PreferenceStore> personPreferences_;
    Random random_;
    DateTime dateTime_;
    AudioMixer audio_;
    Microphone microphone_;
    Listening listening_;
    ScreenMode screenMode_{events_};
    bool headless_ = false;
    bool deviceGiven_ = false;
    std::string locale_;
    std::unique_ptr<AdvertisingService> advertising_;
    std::unique_ptr<ReviewService> review_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<MicrophonePermission> microphonePermission_;
    std::unique_ptr<AssetPackages> assetPackages_;
    std::unique_ptr<UserFiles> userFiles_;
};

// Installs a platform as the current one for its lifetime and restores the one before.
class PlatformScope {
  public:
    explicit PlatformScope(Platform& platform) : previous_(Platform::current_) {
        Platform::current_ = &platform;
    }
    ~PlatformScope() { Platform::current_ = previous_; }
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

  private:
    Platform* previous_;
};

} // namespace perico
