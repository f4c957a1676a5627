#pragma once

#include "platform/services/Browser.h"

namespace perico {

class EventLog;

// The browser of the headless host: nothing opens, each address becomes a "url"
// line of the events file so that tests see what the app asked to open.
class RecordingBrowser : public Browser {
  public:
    explicit RecordingBrowser(EventLog& events) : events_(events) {}

    void open(const std::string& address) override;

  private:
    EventLog& events_;
};

} // namespace perico
