#pragma once

#include <string>
#include <string_view>

namespace mippo {

/// The hero's looks. The numbers are their catalogue ids.
enum class Costume { Mippo = 661, Wixy = 663, Brollo = 664, Winter = 667 };

inline constexpr Costume kCostumes[] = {Costume::Mippo, Costume::Wixy, Costume::Brollo, Costume::Winter};

constexpr int idOf(Costume costume) { return static_cast<int>(costume); }

/// The stem of a costume's frame names: "mippo", "wixy", "brollo" or "winter".
std::string costumeName(Costume costume);

/// How many frames a costume's side-on run has.
int runFrameCount(Costume costume);

/// A frame of the costume in use: `costumeFrame("run", 1)` is "mippo_run_01.png".
std::string costumeFrame(std::string_view move, int number);

/// The same as a pattern for `Utils::loadAnim`: `costumeFrames("run")` is "mippo_run_%02d.png".
std::string costumeFrames(std::string_view move);

}  // namespace mippo
