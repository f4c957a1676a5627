/*
 * Turns the command line into one run of the app, and its outcome into an exit code. Bad input
 * (flags, an unknown scene, an unplayable script) gives 2, other standard exceptions give 1, and
 * otherwise the code is whatever run() returns. Help and version are answered before the scene
 * name is looked at.
 */
#include "app/CommandLine.h"
#include "app/PericoApp.h"
#include "platform/host/InputScriptError.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CommandLine options;
    try {
        options = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "perico: " << error.what() << "\n" << CommandLine::usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "perico " << PERICO_VERSION << "\n";
        return 0;
    }
    try {
        // Checked while options is still whole: the return below moves it into the app.
        if (auto problem = PericoApp::sceneProblem(options.scene)) {
            std::cerr << "perico: " << *problem << "\n";
            return 2;
        }
        return PericoApp(std::move(options)).run();
    } catch (const perico::InputScriptError& error) {
        // A script that cannot be played is bad input, as a bad flag is.
        std::cerr << "perico: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "perico: " << error.what() << "\n";
        return 1;
    }
}
