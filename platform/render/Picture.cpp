/*
 * Reads picture files whole, finds their natural size and rasterises the kept bytes on request.
 * asset turns a name into a path for load, which shares one Picture per path for as long as
 * somebody holds it.
 */
#include "platform/render/Picture.h"

#include "platform/files/AssetFolder.h"
#include "platform/render/PictureSize.h"
#include "platform/render/Surface.h"

#include <fstream>
#include <optional>
#include <stdexcept>

namespace perico {

// Weak, so the map keeps no picture alive: once the last owner lets go, the next load reads the
// file again. Two spellings of one path count as two pictures.
std::map<std::filesystem::path, std::weak_ptr<const Picture>> Picture::loaded_;

std::shared_ptr<const Picture> Picture::load(const std::filesystem::path& file) {
    if (auto known = loaded_[file].lock()) return known;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot open the picture " + file.string());
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Picture> picture(new Picture());
    picture->path_ = file;
    picture->name_ = file.stem().string();
    std::streamoff length = in.tellg();
    // The file was opened at its end, so tellg gives the length. A failure gives -1, which must
    // not turn into a huge size.
    picture->bytes_.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.seekg(0);
    in.read(picture->bytes_.data(), static_cast<std::streamsize>(picture->bytes_.size()));
    if (!in) throw std::runtime_error("cannot read the picture " + file.string());
    picture->vector_ = file.extension() == ".svg";
    // The header says the size; decoding the whole picture only to learn it is
    // the last resort.
    std::optional<Vec2> size = PictureSize::of({picture->bytes_.data(), picture->bytes_.size()});
    if (!size) {
        try {
            Surface natural = Surface::loadFromMemory(picture->bytes_.data(), picture->bytes_.size(), false, 0, 0);
            size = Vec2{static_cast<float>(natural.width()), static_cast<float>(natural.height())};
        } catch (const std::runtime_error& error) {
            // Thrown again to add the file's name, which the decoder was not given.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    picture->naturalSize_ = *size;
    // Shared only when complete: a load that throws leaves just an empty weak pointer.
    loaded_[file] = picture;
    return picture;
}

std::shared_ptr<const Picture> Picture::asset(const std::string& name) {
    std::filesystem::path file = AssetFolder::source() / "art" / name;
    // "card" becomes "card.svg", while "card.png" stays as it is.
    if (!file.has_extension()) file += ".svg";
    return load(file);
}

Surface Picture::rasterise(int width, int height) const {
    return Surface::loadFromMemory(bytes_.data(), bytes_.size(), vector_, width, height);
}

} // namespace perico
