/*
 * Builds the hero's frame animations from one table and keeps them in the run's cache.
 * heroAnimation finds the row of a move, picks the frames of the current costume and builds the
 * animation on the first request. The key joins the costume's name to the move's suffix, so each
 * costume has its own entries. heroRunAnimation goes round the cache, while heroFootOffset reads
 * the showing frame from it and so needs heroAnimation to have been called for that move.
 */
#include "runner/hero/HeroAnimations.h"

#include <algorithm>
#include <array>

#include "runner/data/RunnerGameData.h"
#include "runner/hero/RunnerAnimationCache.h"
#include "services/Utils.h"

namespace mippo {
namespace {

/// Frame numbers; they count down when `last` is the smaller.
struct Frames {
    int first = 0;
    // This frame is shown too: 15 to 19 makes five frames.
    int last = 0;
    /// How often the first frame is shown.
    int hold = 1;
};

// The suffix must differ from row to row, as it tells the moves apart in the cache. The stem may
// repeat: JumpUp and Fall share the "jump" images.
struct MoveFrames {
    HeroMove move;
    const char* cacheSuffix;
    const char* frameStem;
    Frames usual, wixy, brollo;
    /// The config file's name for the seconds a frame; without one, `frameSeconds`.
    const char* parameter = nullptr;
    float frameSeconds = 0;
};

// clang-format off
constexpr MoveFrames kMoves[] = {
    //                                            usual     Wixy         Brollo
    {HeroMove::Run,       "_run",         "run",   {1, 13},  {1, 13},     {1, 11},  "vod_animation_run_speed"},
    {HeroMove::RunFast,   "_run_fast",    "fast",  {1, 13},  {1, 13},     {1, 11},  "vod_animation_run_faster_speed"},
    {HeroMove::JumpUp,    "_jump_up",     "jump",  {1, 14},  {1, 11},     {1, 14},  "vod_animation_jump_up_speed"},
    {HeroMove::Fall,      "_fall",        "jump",  {15, 19}, {12, 16, 5}, {15, 19}, "vod_animation_jump_up_speed"},
    {HeroMove::Slide,     "_strafe_down", "slide", {3, 19},  {3, 17},     {3, 19},  "vod_animation_jump_down_speed"},
    {HeroMove::Stumble,   "_stumble",     "slide", {1, 15},  {1, 13},     {1, 15},  "vod_animation_stumble_anim_speed"},
    {HeroMove::StumbleUp, "_stumble_up",  "slide", {17, 19}, {15, 17},    {17, 19}, "vod_animation_stumble_anim_speed"},
    {HeroMove::Dash,      "_dash",        "hit",   {1, 13},  {1, 13},     {1, 13},  "vod_animation_dash_speed"},
    {HeroMove::Hit,       "_hitted",      "hit",   {1, 13},  {1, 13},     {1, 13},  nullptr, 0.033f},
    {HeroMove::Die,       "_dead",        "die",   {1, 17},  {1, 14},     {1, 17},  nullptr, 0.1f},
    {HeroMove::Revive,    "_revive",      "die",   {18, 1},  {15, 1},     {18, 1},  nullptr, 0.03f},
};

/// By frame index.
struct FootOffsets {
    // The index counts from the start of the animation, not of the images: a usual Fall begins
    // with image 15 at index 0, so its offset is 55. Entries not listed are 0.
    std::array<int, 15> jumping, falling;
};
constexpr FootOffsets kUsualFeet {{0, 0, 0, 0, 0, 0, 36, 39, 50, 62, 75, 70, 72, 75, 69}, {55, 30}};
// Wixy's fall shows image 12 five times and then 13 to 16, which makes nine indexes and so nine
// offsets.
constexpr FootOffsets kWixyFeet  {{0, 0, 0, 0, 0, 0, 21, 70, 86, 88, 81},                 {69, 44, 44, 44, 44, 44, 44, 44, 24}};
constexpr FootOffsets kBrolloFeet{{0, 0, 0, 0, 0, 0, 21, 50, 53, 55, 58, 61, 58, 59, 60}, {44, 34}};
// clang-format on

template <class T>
const T& byCostume(const T& usual, const T& wixy, const T& brollo) {
    const Costume costume = utils().currentCostume;
    return costume == Costume::Wixy ? wixy : costume == Costume::Brollo ? brollo : usual;
}

// Each move must have a row in the table, since the result of the search is used without a check.
const MoveFrames& rowOf(HeroMove move) { return *std::ranges::find(kMoves, move, &MoveFrames::move); }

std::string cacheKey(HeroMove move) { return utils().getCostumeName() + rowOf(move).cacheSuffix; }

Ref<Animate> build(const MoveFrames& row, float frameSeconds) {
    const Frames frames = byCostume(row.usual, row.wixy, row.brollo);
    std::vector<std::string> names(frames.hold, costumeFrame(row.frameStem, frames.first));
    // Steps before it adds, so the last frame is included, and equal ends leave just the held
    // frame. Revive counts down from 18 to 1.
    for (int number = frames.first; number != frames.last;) {
        number += frames.last > frames.first ? 1 : -1;
        names.push_back(costumeFrame(row.frameStem, number));
    }
    return animate(Utils::loadAnim(names, frameSeconds));
}

}  // namespace

Ref<Animate> heroAnimation(HeroMove move) {
    RunnerAnimationCache& cache = *RunnerAnimationCache::getInstance();
    const std::string key = cacheKey(move);
    if (!cache.Get(key)) {
        const MoveFrames& row = rowOf(move);
        // The config value is read only here, so a change to it does not reach an animation
        // already in the cache.
        cache.Add(key, build(row, row.parameter ? runnerData().GetParameterFloat(row.parameter) : row.frameSeconds));
    }
    return cache.Get(key);
}

Ref<Animate> heroRunAnimation(float frameSeconds) { return build(rowOf(HeroMove::Run), frameSeconds); }

float heroFootOffset(HeroMove move) {
    const Animate* playing = RunnerAnimationCache::getInstance()->Get(cacheKey(move));
    // The move has not been built in this costume, so there is no frame to go by.
    if (!playing) return 0;
    const FootOffsets& feet = byCostume(kUsualFeet, kWixyFeet, kBrolloFeet);
    // Moves other than Fall read the jumping offsets. An index past 14 would throw.
    const int offset = (move == HeroMove::Fall ? feet.falling : feet.jumping).at(playing->frameIndex());
    if (offset == 0 && move == HeroMove::JumpUp) Utils::DebugFile("QEL jump %d", playing->frameIndex());
    return static_cast<float>(offset);
}

}  // namespace mippo
