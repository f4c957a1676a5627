#pragma once

#include "platform/services/RecordingBrowser.h"

#include <string>

namespace perico {

// The browser's form of opening an address: a new tab. A file: address of the app's
// assets (the privacy page) becomes the page's own copy beside index.html, since a
// page cannot open the files of its virtual folders. The address is also recorded.
class WebBrowser : public RecordingBrowser {
  public:
    using RecordingBrowser::RecordingBrowser;

    void open(const std::string& address) override;

    // The address the page opens for `address`.
    static std::string pageAddress(const std::string& address);
};

} // namespace perico
