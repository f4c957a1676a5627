/*
 * Emits each address as a "url" event and returns without opening anything.
 */
#include "platform/services/RecordingBrowser.h"

#include "platform/services/EventLog.h"

namespace perico {

void RecordingBrowser::open(const std::string& address) {
    events_.emit("url", {{"address", address}});
}

} // namespace perico
