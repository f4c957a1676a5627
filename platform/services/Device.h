#pragma once

#include <string>

namespace perico {

// The device's name and model. On a desktop the name is the host name and the
// model the machine's product name; both are stable between runs. --device
// gives the whole identity ("name_model") for tests and support.
class Device {
public:
    Device();                                       // this machine
    explicit Device(const std::string& identity);   // split at the last "_"

    const std::string& name() const { return name_; }
    const std::string& model() const { return model_; }
    std::string identity() const { return name_ + "_" + model_; }

private:
    std::string name_;
    std::string model_;
};

} // namespace perico
