#pragma once

#include "app/CommandLine.h"

#include <optional>
#include <string>

// The app as the command line asked for it: in a window, or headless with an
// input script and screenshots. run() returns the process's exit code.
class PericoApp {
  public:
    explicit PericoApp(CommandLine options) : options_(std::move(options)) {}

    int run();
    // What is wrong with --scene NAME, when no scene has that name.
    static std::optional<std::string> sceneProblem(const std::string& name);

  private:
    int runHeadless();
    int runWindow();

    CommandLine options_;
};
