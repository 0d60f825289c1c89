/*
 * Plays one script from a file or standard input in a driver of this very process, sending the
 * script's output to standard output.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "playtest/driver/Script.h"

namespace mippo::playtest {
namespace {

bool run(const Options& options, const Arguments& arguments) {
    if (arguments.size() != 1) throw Failure("run takes one script file, or - for standard input");
    const std::string& name = arguments.front();
    std::ifstream file;
    if (name != "-") file.open(name);
    // A stream that was never opened still tests as good, so "-" passes. Directories need their
    // own test, because opening one for reading can succeed on Linux.
    if (!file || std::filesystem::is_directory(name)) throw Failure("cannot read " + name);

    Driver driver(options);
    runScript(driver, name == "-" ? std::cin : file, std::cout);
    Driver::checkResources();
    return true;
}

const Register kEntries{Command{"run", "FILE", "launches the game and follows a script (- for standard input)", run}};

}  // namespace
}  // namespace mippo::playtest
