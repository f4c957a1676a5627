/*
 * Answers through the caller's callback before each call returns; an empty callback is skipped.
 */
#include "platform/services/UnavailableAdvertising.h"

namespace perico {

void UnavailableAdvertising::start(Started started) {
    if (started) started();
}

void UnavailableAdvertising::loadInterstitial(const std::string&, Loaded loaded) {
    if (loaded) loaded(nullptr, std::string(reason));
}

} // namespace perico
