#pragma once

#include <string>

namespace perico {

// Opens a web address (or an app-store address) outside the app.
class Browser {
  public:
    virtual ~Browser() = default;
    virtual void open(const std::string& address) = 0;
};

} // namespace perico
