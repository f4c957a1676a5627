#pragma once

#include <cstdlib>
#include <string>

namespace perico::test {

// Sets an environment variable (another asset folder) for as long as it lives.
class RunEnvironment {
  public:
    RunEnvironment(const char* variable, const std::string& value) : variable_(variable) {
        ::setenv(variable, value.c_str(), 1);
    }
    ~RunEnvironment() { ::unsetenv(variable_); }
    RunEnvironment(const RunEnvironment&) = delete;
    RunEnvironment& operator=(const RunEnvironment&) = delete;

  private:
    const char* variable_;
};

} // namespace perico::test
