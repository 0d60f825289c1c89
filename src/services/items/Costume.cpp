/*
 * Builds frame names from the costume in use: costumeFrames() leaves the number open as a pattern,
 * and costumeFrame() fills it in.
 */
#include "services/items/Costume.h"

#include "services/Utils.h"
#include "services/text/Format.h"

namespace mippo {

std::string costumeName(Costume costume) {
    switch (costume) {
        case Costume::Wixy: return "wixy";
        case Costume::Brollo: return "brollo";
        case Costume::Winter: return "winter";
        // A value without a case also gets the default hero's frames.
        default: return "mippo";
    }
}

int runFrameCount(Costume costume) { return costume == Costume::Brollo ? 12 : 14; }

std::string costumeFrame(std::string_view move, int number) { return formatText(costumeFrames(move), number); }

std::string costumeFrames(std::string_view move) {
    return utils().getCostumeName() + "_" + std::string(move) + "_%02d.png";
}

}  // namespace mippo
