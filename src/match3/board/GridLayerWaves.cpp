// The play loop: a pass, its explosions, the fall and refill, and the end of a cascade.

#include "engine/Engine.h"
#include "match3/board/GridLayer.h"
#include "match3/board/Wave.h"
#include "services/Services.h"
#include "ui/GameoverScene.h"

namespace mippo {
namespace {

constexpr int kPointsPerTile = 10;
/// Long enough for the furthest fall.
constexpr float kSettleSeconds = 0.3f;
constexpr float kWaitBetweenRefills = 0.05f;
constexpr float kWaitForResults = 1;

}  // namespace

// A dry pass (apply false) only reports the matches and ends the turn. An applying pass blows them
// up, and explodeWave then schedules the next applying pass, so a cascade runs on until one finds
// nothing.
Tiles GridLayer::getAllMatches(bool apply) {
    static constexpr std::pair<Wave::Sound, const char*> kSounds[] = {
        {Wave::kColourBomb, "sfx_cbomb_expl.mp3"}, {Wave::kColourBombFormed, "sfx_cbomb_form.mp3"},
        {Wave::kBigBomb, "sfx_bomb_bomb.mp3"},     {Wave::kBomb, "sfx_bomb_expl.mp3"},
        {Wave::kMatch, "sfx_match_candies.mp3"},   {Wave::kStripe, "sfx_stripe_expl.mp3"},
    };

    logGrid();
    Wave wave;
    for (const Cell cell : cells_) {
        if (apply && tiles_[cell]) wave.tiles = addNewMatchesOnly(std::move(wave.tiles), startCombo(*tiles_[cell]));
    }
    for (const Cell cell : cells_) wave.tiles = addNewMatchesOnly(std::move(wave.tiles), getMatches(cell));
    // An empty wave ends the cascade, and a dry pass ends here whatever it found.
    if (!apply || wave.tiles.empty()) {
        endCascade(apply);
        return wave.tiles;
    }

    decideSpecials(wave);
    spreadBlasts(wave);
    for (const auto& [flag, sound] : kSounds) {
        // The flags are single bits, so one wave can play several sounds, each once: 16 + 32 = 48
        // plays the match and the stripe.
        if ((wave.sounds & flag) != 0) Utils::playSound(sound);
    }
    explodeWave(wave.tiles);
    return wave.tiles;
}

void GridLayer::explodeWave(const Tiles& tiles) {
    // The multiplier is read before it is raised: at 2 each tile scores 20, and in the next wave
    // 30.
    const int points = kPointsPerTile * cascadeMultiplier_++;
    float longest = 0;
    explodedHues_.fill({});
    for (CandySprite* tile : tiles) {
        // This takes each tile out of the grid at once, while its sprite plays on.
        explode(*tile);
        addPoints(points, tile->hue, tile->cell, tile->explodeDelay);
        longest = std::max(longest, tile->getAnimDuration(CandySprite::kExplosion));
    }
    // Cleared only after the loop, because explode reads from these records which special a cell
    // has earned.
    records_.fill({});
    // Five tiles at 20 points add 100. Reaching the goal only sets the flag, which endCascade
    // reads, so the cascade still plays out first.
    if (owner && owner->incScore(points * static_cast<int>(tiles.size()))) stopping_ = true;

    // The fall does not wait for the far end of a ray.
    later(longest, [this] { dropCandies(); });
    later(longest + kSettleSeconds, [this] { getAllMatches(true); });
}

void GridLayer::explode(CandySprite& tile) {
    tile.stopAllActions();
    tile.run(sequence(delay(tile.explodeDelay), call([&tile] { tile.startAnim(CandySprite::kExplosion); }),
                      delay(tile.getAnimDuration(CandySprite::kExplosion)), removeSelf()));
    explodedHues_[tile.cell] = tile.hue;
    // Emptied now and not when the sprite goes, so that the fall finds a gap here even if the
    // explosion is still playing.
    tiles_[tile.cell] = nullptr;

    // A cell without a special on record counts as plain and is left empty for the fall.
    const SpecialKind earned = records_[tile.cell].special.value_or(SpecialKind::Plain);
    if (earned == SpecialKind::Plain) return;
    const auto special = CandySprite::createCandy(tile.hue, earned);
    addCandy(special, tile.cell);
    special->setOpacity(0);
    special->run(sequence(delay(0.25f), fadeIn(0.2f)));
}

// The stop is checked first, so a finished game neither gets its input back nor is reshuffled.
void GridLayer::endCascade(bool checkForMoves) {
    if (stopping_) {
        later(kSettleSeconds, [this] { stopGameplay(); });
    } else if (!checkForMoves || movesAvailable()) {
        acceptingInput_ = true;
    } else {
        later(kSettleSeconds, [this] { fillWithUniqueCandies(); });
        showToast(LocalizedString("0113", "No more moves, reshuffling."));
    }
}

void GridLayer::dropCandies() {
    movedCells_.clear();
    for (int column = 0; column < columns_; ++column) {
        // Must come before the refill, which fills every gap it meets, even one under a hanging
        // tile.
        letColumnFall(column);
        refillColumn(column);
    }
    if (!movedCells_.empty()) Utils::playSound("sfx_fight.mp3");
}

// One index scans upwards while the other marks the lowest free row. With tiles in rows 0, 2 and
// 3, the tile in row 2 lands in 1 and the one in row 3 in 2, which leaves row 3 empty.
void GridLayer::letColumnFall(int column) {
    Cell landing{column, 0};
    for (Cell cell = landing; cell.row < rows_; ++cell.row) {
        CandySprite* tile = tiles_[cell];
        if (!tile) continue;
        if (cell != landing) {
            std::swap(tiles_[cell], tiles_[landing]);
            tile->cell = landing;
            tile->travel(fallOf(*tile));
            movedCells_.push_back(landing);
        }
        ++landing.row;
    }
}

void GridLayer::refillColumn(int column) {
    float wait = 0;
    for (Cell cell{column, 0}; cell.row < rows_; ++cell.row) {
        if (tiles_[cell]) continue;
        // The hue is random and may complete a match, which the next pass picks up.
        CandySprite& tile = addAboveBoard(Utils::randVal(1, huesInPlay_), cell);
        tile.travel(sequence(delay(wait), fallOf(tile)));
        movedCells_.push_back(cell);
        // Three gaps start to fill after 0, 0.05 and 0.1 seconds, the lowest first.
        wait += kWaitBetweenRefills;
    }
}

void GridLayer::stopGameplay() {
    acceptingInput_ = false;
    stopAllActions();
    for (const Cell cell : cells_) {
        if (tiles_[cell]) tiles_[cell]->stopAllActions();
    }
    later(kWaitForResults, [this] {
        if (owner) owner->showGameOver({.won = true, .stars = kMaxStars});
    });
}

}  // namespace mippo
