#pragma once

#include <filesystem>
#include <string>

namespace perico {

class Log;

// The device's name and model. Stored values are bound to it, so it must not
// change under a child's progress: a desktop keeps its identity in the data
// folder (see kept), and a renamed computer, or the folder copied to another
// one, goes on with the same identity. --device gives the whole identity
// ("name_model") for tests and support.
class Device {
  public:
    Device();                                     // this machine: its host name and product name
    explicit Device(const std::string& identity); // split at the last "_"

    // The identity kept in `folder`, made there on the first run: a folder that
    // already holds data keeps `machine`, under which that data was written; a
    // new folder gets a name of its own, so no computer name ends up in it.
    // It is kept twice, each copy with a checksum: a damaged copy is restored
    // from the whole one. When neither is whole and the folder holds data, the
    // damaged files are left for a person to restore, `log` says so, and this
    // run goes on under `machine` without writing it.
    static Device kept(const std::filesystem::path& folder, const Device& machine, Log& log);
    static constexpr const char* fileName = "device-identity";
    static constexpr const char* copyName = "device-identity.copy";

    const std::string& name() const { return name_; }
    const std::string& model() const { return model_; }
    std::string identity() const { return name_ + "_" + model_; }

  private:
    std::string name_;
    std::string model_;
};

} // namespace perico
