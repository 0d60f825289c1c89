/*
 * Turns the words after the program's name into options, a command and an exit status. Options are
 * taken off the front in pairs, the next word is looked up among the registered commands, and the
 * remaining words go to that command. Exceptions from any of these steps end in one handler, which
 * tells bad usage from a failed command by whether the lookup had succeeded.
 */
#include "playtest/CommandLine.h"

#include <cstdlib>
#include <iostream>

#include "engine/core/Format.h"
#include "playtest/Registry.h"

namespace mippo::playtest {
namespace {

constexpr int kBadUsage = 2;
constexpr int kNarrowest = 320;
constexpr int kWidest = 4096;

void printUsage() {
    std::cerr << "usage: playtest [--seed N] [--width W] [--date YYYY-MM-DD] [--save DIR] [--language CODE] "
                 "[--jobs N] COMMAND\n";
    for (const Command& command : registry<Command>()) {
        std::cerr << format("  %-36s%s\n", (command.name + " " + command.arguments).c_str(), command.summary.c_str());
    }
}

void setOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--seed") {
        options.seed = parseNumber<unsigned>(value);
    } else if (name == "--width") {
        options.width = parseNumber<int>(value);
        // Both limits are themselves allowed.
        if (options.width < kNarrowest || options.width > kWidest) throw Failure("the width is out of range");
    } else if (name == "--date") {
        options.date = value;
    } else if (name == "--save") {
        options.saveFolder = value;
    } else if (name == "--language") {
        options.language = value;
    } else if (name == "--jobs") {
        options.jobs = parseNumber<int>(value);
    } else {
        throw Failure("there is no option " + name);
    }
}

/// Takes the options off the front of the arguments.
Options takeOptions(Arguments& arguments) {
    Options options;
    // Read before the command line, so that --jobs overrides it.
    if (const char* jobs = std::getenv("MIPPO_JOBS")) options.jobs = parseNumber<int>(jobs);
    // An option needs its value beside it: "--seed 7 bench engine" leaves "bench engine", while a
    // lone "--seed" stays and is then looked up as a command, which fails.
    while (arguments.size() >= 2 && arguments.front().starts_with("--")) {
        setOption(options, arguments[0], arguments[1]);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    return options;
}

}  // namespace

int runCommandLine(Arguments arguments) {
    // Stays null until a command is found; the handler below relies on this to choose the exit
    // status.
    const Command* command = nullptr;
    try {
        const Options options = takeOptions(arguments);
        if (arguments.empty()) throw Failure("a command is needed");
        command = &registered<Command>(arguments.front());
        return command->run(options, {arguments.begin() + 1, arguments.end()}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        if (command) return EXIT_FAILURE;
        printUsage();
        return kBadUsage;
    }
}

}  // namespace mippo::playtest
