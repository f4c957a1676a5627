#pragma once

#include <string>

namespace perico {

// What every ad request asks of the advertising network, for an audience of children.
struct AdRequestSettings {
    bool childDirected = false;     // treat the request as directed at children
    bool underAgeOfConsent = false; // treat the user as under the age of consent
    std::string maxContentRating;   // the most mature content allowed, such as "G"
};

} // namespace perico
