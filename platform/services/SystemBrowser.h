#pragma once

#include "platform/services/RecordingBrowser.h"

namespace perico {

class Log;

// The system's browser (through SDL, which hands the address to the desktop or to
// Android); the address is also recorded like the headless host does.
class SystemBrowser : public RecordingBrowser {
  public:
    SystemBrowser(EventLog& events, Log& log) : RecordingBrowser(events), log_(log) {}

    void open(const std::string& address) override;

  private:
    Log& log_;
};

} // namespace perico
