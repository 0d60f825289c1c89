/*
 * Turns the level's chosen patterns into a row of obstacles, then scrolls them and thins them out.
 * The constructor queues the patterns and loads the first one's columns; layOutRun then places
 * them in triples, pulling in the next pattern whenever one runs out. Each cell goes from tag to
 * definition to factory, then into a layer, which keeps it alive, and into a list of plain
 * pointers that scrollBy and the remove methods work on. RunnerGameData must have a current stage
 * before construction, or nothing is queued.
 */
#include "runner/course/RunnerObstaclesManager.h"

#include "framework/pixel/PixelCollision.h"
#include "runner/course/PatternChoice.h"
#include "runner/hud/RunnerGuiManager.h"
#include "runner/obstacles/ObstacleFactory.h"
#include "runner/obstacles/RunnerBonus.h"
#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr std::string_view kCheeseTag = "*";
/// A cheese, or the letter in the one pattern that holds it.
constexpr std::string_view kLetterTag = "+";
// Also stands in for a cell whose own obstacle could not be made.
constexpr std::string_view kNothingTag = ".";
constexpr int kTriplesAfterLast = 2;
constexpr float kGoneX = -160;

// The list must not be empty, as the draw runs from 0 to size - 1.
RunnerObstacle* takeAtRandom(RunnerObstaclesManager::Obstacles& list) {
    const auto place = list.begin() + Utils::randVal(0, static_cast<int>(list.size()) - 1);
    RunnerObstacle* taken = *place;
    list.erase(place);
    return taken;
}

}  // namespace

RunnerObstaclesManager::RunnerObstaclesManager() {
    _instance = this;
    _createPattern();
    // Loads its shader now, and not in the frame of the first touch.
    frw::PixelCollision::getInstance();
    subscribeTo({RunnerGameEvent::EventClicked});
}

RunnerObstaclesManager::~RunnerObstaclesManager() {
    // A newer manager may already have taken over the pointer, and keeps it.
    if (_instance == this) _instance = nullptr;
}

void RunnerObstaclesManager::_createPattern() {
    const RunnerGameData& data = runnerData();
    const RunnerGameData::Stage& stage = data.GetCurrentStage();
    if (stage.empty()) return;

    store.save(keys::kRunnerLevel, level_);
    // Turns down missing and empty patterns: either would leave columns_ empty and end the loop in
    // layOutRun early.
    const auto laysOut = [&data](const RunnerGameData::PatternFile& entry) {
        const RunnerGameData::Pattern* pattern = data.GetPatternByName(entry.file);
        return pattern && !pattern->empty();
    };
    for (const auto* entry : choosePatterns(stage, level_, laysOut)) {
        patterns_.push_back(data.GetPatternByName(entry->file));
    }
    // Unless it finds none, choosePatterns returns exactly this many, so the letter falls in a
    // chosen pattern: with six, in one of 0 to 5, while the closing entry is 6.
    letterPatternIndex_ = chooseLetterPattern(patternCountOf(level_));
    // Entry 0 only closes the list: it becomes current when the run has been laid out.
    patterns_.push_back(data.GetPatternByName(stage.front().file));
    takeNextPattern();
}

void RunnerObstaclesManager::takeNextPattern() {
    // A null pattern leaves columns_ as it was, which is empty whenever this is called.
    if (const RunnerGameData::Pattern* next = patterns_.front()) columns_.assign(next->begin(), next->end());
    patterns_.pop_front();
}

void RunnerObstaclesManager::layOutRun(float x) {
    runPending_ = false;
    // Taking the closing entry empties patterns_, so the loop stops with that entry's columns
    // unplaced.
    for (; !patterns_.empty() && !columns_.empty(); x += kTripleWidth) createObstacleFromBg(x);
    preparePattern();
    initiliazeTimer();
}

// Needs the final count, so layOutRun calls it last: 18 triples put the goal at 20.
void RunnerObstaclesManager::initiliazeTimer() const { runnerHud().initializeTimer(tripleCount_ + kTriplesAfterLast); }

// For x = 600 the columns stand at 400, 600 and 800. The next pattern is taken only after the
// third, so each starts on a fresh triple: one of four columns fills two triples, the last two
// places blank.
bool RunnerObstaclesManager::_createObjectsByPattern(float x) {
    ++tripleCount_;
    for (int column = 0; column < kColumnsPerTriple; ++column) {
        layOutColumn(x + static_cast<float>(column - 1) * kColumnWidth, column);
    }
    if (columns_.empty() && !patterns_.empty()) {
        takeNextPattern();
        // Moves together with the pattern, since createCell and listFor compare it with the
        // letter's place.
        ++patternIndex_;
    }
    return true;
}

void RunnerObstaclesManager::layOutColumn(float x, int column) {
    // A blank column breaks the tables: a piece after the gap is not linked to one before it.
    if (columns_.empty()) return lastWalkables_.fill(nullptr);
    for (int row = 0; row < kLaneCount; ++row) {
        // The themes' rows follow one another: theme 1, row 2 reads cell 9 and makes lane 3.
        RunnerObstacle* made = CreateObstacleByName(row + 1, columns_.front()[theme_ * kLaneCount + row], x, column);
        RunnerObstacle* piece = made && made->walkable ? made : nullptr;
        // Also written when piece is null, which ends the table in this lane.
        if (RunnerObstacle* before = std::exchange(lastWalkables_[row], piece)) before->nextPiece = piece;
    }
    columns_.pop_front();
}

RunnerObstacle* RunnerObstaclesManager::CreateObstacleByName(int lane, std::string_view tag, float x, int column) {
    const Definition* cell = runnerData().GetObstacleByTag(tag);
    if (!cell) return nullptr;
    RunnerObstacle* made = createFromDefinition(*cell, lane, x, column);
    // The tag test stops the fallback from calling itself again when "." makes nothing either.
    return made || tag == kNothingTag ? made : CreateObstacleByName(lane, kNothingTag, x, column);
}

// With several entities, one is drawn and looked up as a definition of its own. That one supplies
// speed, malusTime and destructible, while the cell's own tag still decides the list and the
// letter.
RunnerObstacle* RunnerObstaclesManager::createFromDefinition(const Definition& cell, int lane, float x, int column) {
    const Definition* definition = &cell;
    if (cell.entities.size() > 1) {
        const std::string& drawn = cell.GetEntity();
        definition = runnerData().GetObstacleByName(drawn);
        if (!definition) definition = runnerData().GetObstacleByTag(drawn);
        if (!definition) return nullptr;
    }
    const std::string& entity = definition->GetEntity();
    const ObstacleFactory* factory = findObstacleFactory(entity);
    if (!factory) return nullptr;

    const Ref<RunnerObstacle> obstacle = createCell(cell.tag, *factory, entity, lane);
    place(*obstacle, *this, *definition, x, column);
    // Comes after place, which sets the destructible flag that listFor reads.
    Obstacles& list = listFor(cell.tag, *obstacle);
    list.push_back(obstacle);
    if (&list == &coinList_) ++coinCount_;

    if (obstacle->hasFront) {
        // Has the same x and definition as its owner, but lies in the other layer; frontParts lets
        // removeTraps take both away.
        const Ref<RunnerObstacle> front = factory->create(obstacle->name + "Front", lane);
        place(*front, *frontLayer, *definition, x, column);
        obstacle->frontParts.push_back(front);
        frontList_.push_back(front);
    }
    return obstacle;
}

Ref<RunnerObstacle> RunnerObstaclesManager::createCell(std::string_view tag, const ObstacleFactory& factory,
                                                       std::string entity, int lane) {
    if (tag == kLetterTag) {
        return (patternIndex_ == letterPatternIndex_ ? RunnerBonusLetter::create : RunnerBonusCoin::create)(entity,
                                                                                                            lane);
    }
    // The flag is tested last, so only a box in that level uses it up.
    if (level_ == lesson::kTutorialBox && factory.name == "RunnerObstacleBox" &&
        !std::exchange(tutorialBoxMade_, true)) {
        entity = "RunnerObstacleBoxTut";
    }
    return factory.create(entity, lane);
}

RunnerObstaclesManager::Obstacles& RunnerObstaclesManager::listFor(std::string_view tag,
                                                                   const RunnerObstacle& obstacle) {
    // The letter stays out of coinCount_ and out of reach of both remove methods. The test must
    // match the one in createCell.
    if (tag == kLetterTag) return patternIndex_ == letterPatternIndex_ ? walkableList_ : coinList_;
    if (tag == kCheeseTag) return coinList_;
    // A table that can be destroyed counts as a trap, so removeTraps takes it too.
    return obstacle.walkable && !obstacle.destructible ? walkableList_ : mainList_;
}

void RunnerObstaclesManager::place(RunnerObstacle& obstacle, Node& layer, const Definition& definition, float x,
                                   int column) const {
    obstacle.speedFactor = definition.speed;
    obstacle.malusTime = definition.malusTime;
    obstacle.destructible = definition.destructible;
    obstacle.column = column;
    obstacle.state = RunnerObstacle::State::Scrolling;
    obstacle.scrollX = x;
    obstacle.setX(x);
    // The hook sees the position and the definition's values, but the obstacle has no parent yet
    // and placed is not set here until the end.
    if (creationHook) creationHook(obstacle);
    layer.addChild(&obstacle);
    obstacle.placed = true;
}

void RunnerObstaclesManager::scrollBy(float distance, float dt) {
    for (const Obstacles* list : allLists()) {
        for (RunnerObstacle* obstacle : *list) {
            obstacle->scrollX -= distance;
            obstacle->_update(dt, obstacle->scrollX);
            // Gone obstacles stay listed, so later calls reach them again. Nothing called in these
            // loops may add to the lists or erase from them.
            if (obstacle->scrollX < kGoneX) obstacle->_destroy();
        }
    }
}

bool RunnerObstaclesManager::removeTraps() {
    if (mainList_.empty()) return false;
    while (!mainList_.empty()) {
        RunnerObstacle* trap = takeAtRandom(mainList_);
        for (RunnerObstacle* front : trap->frontParts) {
            front->OnDestroy();
            // Without this, scrollBy would go on moving the front part of a removed trap.
            std::erase(frontList_, front);
        }
        trap->OnDestroy();
    }
    return true;
}

bool RunnerObstaclesManager::removeCoins() {
    while (!coinList_.empty()) {
        if (Utils::randVal(0, 1) == 1) takeAtRandom(coinList_)->OnDestroy();
        if (std::ssize(coinList_) == coinCount_) return true;
    }
    return false;
}

Node* RunnerObstaclesManager::getFirstParent(Node* node) {
    while (node->parent()) node = node->parent();
    return node;
}

}  // namespace mippo
