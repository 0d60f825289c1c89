/*
 * Changes one tile of the real world map in memory, runs the baker's map check on it and compares
 * the complaint; the file on disk stays as it is.
 */
#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/map/MapRules.h"

namespace mippo::bake {
namespace {

/// What the baker says of our map once the last tile `from` has become `to`; empty when it accepts the map.
std::string verdictAfterChanging(int from, int to) {
    const fs::path file = MIPPO_CONTENT_DIR "/map/level.tmx";
    // The commas keep 18 from matching inside 118 or 180. A tile that is not found makes replace
    // throw, so such a case cannot pass unnoticed.
    const auto cell = [](int tile) { return "," + std::to_string(tile) + ","; };
    std::string text = readFile(file);
    text.replace(text.rfind(cell(from)), cell(from).size(), cell(to));

    pugi::xml_document document;
    document.load_string(text.c_str());
    try {
        checkWorldMap(document.child("map"), file);
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

TEST(WorldMap, ASlipInTiledStopsTheBakeWithItsReason) {
    // Replacing a tile by itself changes nothing, which shows that the map is accepted before the
    // slips are tried.
    EXPECT_EQ(verdictAfterChanging(143, 143), "");

    const struct {
        int from, to;
        const char* reason;
    } slips[] = {
        {143, 0, "is missing"},
        {145, 196, "has no door or emblem"},
        {18, 27, "has no unlit building"},
        {139, 0, "lacks a star"},
        {158, 159, "has no valid number"},
        {158, 157, "occurs twice"},
        {172, 168, "begins a run of buildings with a chest"},
    };
    for (const auto& [from, to, reason] : slips)
        EXPECT_THAT(verdictAfterChanging(from, to), testing::HasSubstr(reason));
}

}  // namespace
}  // namespace mippo::bake
