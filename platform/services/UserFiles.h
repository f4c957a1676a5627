#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace perico {

// Files a user takes out of the app and brings back in. On a desktop they stay in a
// folder of the user's (Documents); a browser hands a file written for the user over
// as a download and brings one in through its file picker.
class UserFiles {
  public:
    virtual ~UserFiles() = default;

    // Whether files leave as downloads and come in through a picker (else they are in folder()).
    virtual bool handedOver() const = 0;
    // Where a file for the user is written (in a browser, a folder in memory).
    virtual std::filesystem::path folder() const = 0;
    // After `file` was written in folder(): a browser downloads it and lets it go.
    virtual void handOver(const std::filesystem::path& file) = 0;
    // A browser's file picker for files ending in ".<extension>", opened at the
    // user's next touch, click or key (a browser opens it only within one).
    virtual void pick(const std::string& extension) = 0;
    // The picked file once its bytes are in, once; the caller removes it when done.
    virtual std::optional<std::filesystem::path> picked() = 0;
};

} // namespace perico
