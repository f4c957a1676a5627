/*
 * Loads picture files into shared objects that hold the file's raw bytes, and makes pixels from
 * them on demand at the size asked for. The load function looks in a table shared by the whole
 * program before it reads the file, and asset only builds a path and hands it on. A failed read
 * still gives a picture, with no bytes and a size of one by one, and rasterise takes the missing
 * bytes as its cue to return a clear surface.
 */
#include "platform/render/Picture.h"

#include "platform/core/Platform.h"
#include "platform/files/AssetFolder.h"
#include "platform/render/PictureSize.h"
#include "platform/render/Surface.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace perico {

// Weak pointers, so the table keeps no picture alive: once the last user lets go, the next load
// reads the file again.
std::map<std::filesystem::path, std::weak_ptr<const Picture>> Picture::loaded_;

namespace {

void logProblem(const std::filesystem::path& file, const std::string& why) {
    if (Platform::isInstalled())
        Platform::current().log().error("the picture " + file.string() + " cannot be read (" + why +
                                        "); it is drawn as nothing. Reinstall the app to restore it.");
}

} // namespace

std::shared_ptr<const Picture> Picture::load(const std::filesystem::path& file) {
    if (auto known = loaded_[file].lock()) return known;
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<Picture> picture(new Picture());
    picture->path_ = file;
    picture->name_ = file.stem().string();
    picture->vector_ = file.extension() == ".svg";
    try {
        picture->read();
    } catch (const std::runtime_error& error) {
        logProblem(file, error.what());
        picture->bytes_.clear();
        picture->naturalSize_ = {1, 1};
    }
    // Failed pictures are stored too, so while one is in use its file is neither read nor logged
    // again.
    loaded_[file] = picture;
    return picture;
}

void Picture::read() {
    // Opened at its end, so that tellg gives the length.
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("it cannot be opened");
    std::streamoff length = in.tellg();
    bytes_.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.seekg(0);
    in.read(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    if (!in) throw std::runtime_error("it cannot be read whole");
    if (bytes_.empty()) throw std::runtime_error("it is empty");
    // The header says the size; decoding the whole picture only to learn it is
    // the last resort.
    std::optional<Vec2> size = PictureSize::of({bytes_.data(), bytes_.size()});
    if (!size) {
        Surface natural = Surface::loadFromMemory(bytes_.data(), bytes_.size(), false, 0, 0);
        size = Vec2{static_cast<float>(natural.width()), static_cast<float>(natural.height())};
    }
    naturalSize_ = *size;
}

std::shared_ptr<const Picture> Picture::asset(const std::string& name) {
    std::filesystem::path file = AssetFolder::source() / "art" / name;
    if (!file.has_extension()) file += ".svg";
    return load(file);
}

// A picture that cannot be decoded is drawn as nothing: a clear surface of the size asked for.
Surface Picture::rasterise(int width, int height) const {
    // No bytes means that load has already logged the failure.
    if (!bytes_.empty()) {
        try {
            return Surface::loadFromMemory(bytes_.data(), bytes_.size(), vector_, width, height);
        } catch (const std::runtime_error& error) {
            logProblem(path_, error.what());
        }
    }
    return Surface(std::max(1, width), std::max(1, height));
}

} // namespace perico
