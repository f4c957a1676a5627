#pragma once

#include <vector>

namespace perico {

// Where the microphone's samples come from: the SDL capture device in the window
// host; a WAV file or a tone in the headless host. Samples are mono floats.
class CaptureSource {
  public:
    virtual ~CaptureSource() = default;

    // Starts delivering at `frequency` samples per second; false when it cannot
    // (no device, capture refused).
    virtual bool open(int frequency) = 0;
    virtual void close() = 0;
    // Appends what was captured during the last `seconds`: a generated source
    // makes exactly that much (the headless clock), a device gives what it has.
    virtual void read(double seconds, std::vector<float>& out) = 0;
    // Whether open() would succeed now. A generated source always can.
    virtual bool available() { return true; }
};

} // namespace perico
