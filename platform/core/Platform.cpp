/*
 * Builds the services a program runs on and hands out the installed set. The constructor makes the
 * data folder first, since the log, the kept identity and the preferences live in it, then sets up
 * the log that later services report to. Outside services begin as defaults that setters can
 * replace. Later calls bring the identity and the person's preferences in line with the data
 * folder.
 */
#include "platform/core/Platform.h"

#include "platform/core/DesktopMicrophonePermission.h"
#include "platform/services/DocumentsUserFiles.h"
#include "platform/services/InstalledAssetPackages.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/SystemBrowser.h"
#include "platform/services/SystemLocale.h"
#include "platform/services/UnavailableAdvertising.h"
#include "platform/services/UnavailableReview.h"

#include <stdexcept>

namespace perico {

Platform* Platform::current_ = nullptr;

Platform::Platform(const PlatformOptions& options)
    : dataFolder_(std::make_unique<DataFolder>(options.dataDir)),
      random_(options.seed ? Random(*options.seed) : Random()), headless_(options.headless),
      deviceGiven_(!options.deviceIdentity.empty()),
      locale_(options.locale.value_or(SystemLocale::preferred())) {
    log_.setEcho(options.echoLog);
    log_.setFile(dataFolder_->path() / logFileName);
    if (!options.eventsFile.empty()) events_.open(options.eventsFile);
    // The listener holds this object's address, which stays valid because a Platform can't be
    // copied or moved.
    log_.setErrorListener([this](std::string_view text) { events_.emit("error", {{"message", text}}); });
    // After the log: a damaged identity is told in perico.log and on standard error.
    device_ = std::make_unique<Device>(options.deviceIdentity.empty()
                                           ? Device::kept(dataFolder_->path(), Device(), log_)
                                           : Device(options.deviceIdentity));
    preferences_ = std::make_unique<PreferenceStore>(dataFolder_->path() / PreferenceStore::fileName, log_);
    advertising_ = std::make_unique<UnavailableAdvertising>();
    review_ = std::make_unique<UnavailableReview>();
    if (headless_)
        browser_ = std::make_unique<RecordingBrowser>(events_);
    else
        browser_ = std::make_unique<SystemBrowser>(events_, log_);
    microphonePermission_ =
        std::make_unique<DesktopMicrophonePermission>(*this, DesktopMicrophonePermission::runningSystem());
    assetPackages_ = std::make_unique<InstalledAssetPackages>();
    userFiles_ = std::make_unique<DocumentsUserFiles>();
}

Platform::~Platform() = default;

void Platform::dataFolderReplaced() {
    // An identity given in the options stays as it is. Otherwise the new one is assigned into the
    // existing object, so references from device() remain good.
    if (!deviceGiven_) *device_ = Device::kept(dataFolder_->path(), Device(), log_);
}

PreferenceStore& Platform::personPreferences() {
    const std::filesystem::path& folder = dataFolder_->personPath();
    // While the person folder is the data folder itself, both getters share one store instead of
    // opening the file twice.
    if (folder == dataFolder_->path()) return *preferences_;
    const std::filesystem::path file = folder / PreferenceStore::fileName;
    // A change of folder destroys the earlier store, so a returned reference must not be kept
    // across it.
    if (!personPreferences_ || personPreferences_->file() != file) {
        std::filesystem::create_directories(folder);
        personPreferences_ = std::make_unique<PreferenceStore>(file, log_);
    }
    return *personPreferences_;
}

Platform& Platform::current() {
    if (!current_) throw std::logic_error("no platform context is installed");
    return *current_;
}

} // namespace perico
