#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/Registry.h"

namespace mippo::playtest {

/// Follows the script lines of docs/playtest.md, launching the game after the leading `set` lines. A failure names
/// its line.
void runScript(Driver& driver, std::istream& script, std::ostream& output);
/// Gives what the script printed.
std::string runScript(Driver& driver, std::string_view script);

/// Waits for a level to be on stage, and has its mode's bot play it until the results show.
Outcome autoplay(Driver& driver, int attempt = 1);

}  // namespace mippo::playtest
