/*
 * Drives a real engine frame by frame from test code. The constructor installs the stepped device
 * and then builds the runtime on a prepared save folder; the destructor takes the shared state
 * down again. Waiting, tapping and dragging all come down to `step`, which moves the clock, runs
 * the game and calls the watcher. Steps and input pass through `enterGame`, which adds up the real
 * time they take.
 */
#include "playtest/driver/Driver.h"

#include <GLES2/gl2.h>

#include <filesystem>

#include "engine/app/Runtime.h"
#include "engine/core/Format.h"
#include "engine/graphics/Renderer.h"
#include "engine/io/Files.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Log.h"
#include "framework/pixel/PixelCollision.h"
#include "playtest/commands/Bench.h"
#include "services/Keys.h"
#include "services/Utils.h"
#include "services/text/Localized.h"

namespace mippo::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kWindowHeight = 640;
constexpr int kTapFrames = 3;

// Rounds to the nearest frame: 0.1 s is 6 frames, and anything under half a frame is none.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

}  // namespace

std::string assetsFolder() {
    // The test programs lie one folder further down.
    const fs::path program = programFolder();
    return (program.filename() == "tests" ? program.parent_path() : program) / "assets";
}

Driver::Driver(Options options) : options_(std::move(options)) {
    auto stepped = std::make_unique<SteppedDevice>(options_);
    // `setDevice` takes the ownership, so this plain pointer is kept for advancing the clock and
    // is good until the destructor clears the device.
    device_ = stepped.get();
    setDevice(std::move(stepped));
    // The count of bad resources belongs to the process, so without this a new driver would answer
    // for an earlier one's.
    forgetBadResources();
    store.setNumberNames(keys::holdsNumber);
    startUpMilliseconds_ = millisecondsOf([this] {
        // The time measured includes copying the save. `temporary_` is declared before `runtime_`,
        // so the folder exists by now and outlasts the runtime that uses it.
        runtime_ = std::make_unique<Runtime>(assetsFolder(), prepareSaveFolder(), Store::Durability::ThrowAway);
        runtime_->attach(Window::offScreen({options_.width, kWindowHeight}));
    });
}

Driver::~Driver() {
    // Whatever the watcher captured is released while the game still exists.
    watcher_ = nullptr;
    // These last as long as the process, and would carry this game into the next driver's.
    frw::PixelCollision::destroyInstance();
    runtime_.reset();
    Utils::purgeUtils();
    PurgeLocalizedStringCached();
    setDevice(nullptr);
}

std::string Driver::prepareSaveFolder() const {
    if (options_.saveFolder.empty()) return temporary_.path();
    if (!options_.copiesSave) return fs::absolute(options_.saveFolder);
    // SQLite's write-ahead log can hold commits that are not yet in `save.db`, so copying the
    // database alone could lose the latest progress. A file that is absent is skipped, and with
    // neither the game starts on a fresh save.
    for (const char* name : {"save.db", "save.db-wal"}) {
        const fs::path file = fs::path(options_.saveFolder) / name;
        if (fs::exists(file)) fs::copy_file(file, temporary_.path(name));
    }
    return temporary_.path();
}

void Driver::show(const Ref<Scene>& scene) {
    stage().replaceAll(scene);
    step();
}

void Driver::open(std::string_view className, std::optional<int> number) {
    const Opener& opener = registered<Opener>(className);
    launch();
    opener.open(*this, number);
    settle();
}

// Adds to the running total, so that the frames and touches between two readings are summed. The
// watcher, drawing and searches of the tree stay outside.
void Driver::enterGame(const std::function<void()>& work) { logicMilliseconds_ += millisecondsOf(work); }

void Driver::step(int frames) {
    // Once the stage has ended no more frames run or are counted, so fewer may pass than were
    // asked for.
    for (int frame = 0; frame < frames && !stage().hasEnded(); ++frame) {
        ++frames_;
        // The clock moves first, so the game sees this frame's time while it runs.
        device_->advance(1.0 / 60);
        enterGame([this] { runtime_->step(kFrameSeconds); });
        if (watcher_) watcher_();
    }
}

void Driver::wait(float seconds) { step(framesIn(seconds)); }

bool Driver::runUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before the first step and once more after the last. Ten seconds
    // allow 600 steps and 601 tests, and a timeout of 0 is a single test without a step.
    for (int left = framesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Driver::settle() {
    // A change of scene holds this up only while the stage is animating. An ended stage counts as
    // settled, since stepping it does nothing and the wait would just run out.
    const auto isSettled = [] { return !stage().isChangingScene() || !stage().isAnimating() || stage().hasEnded(); };
    if (!runUntil(isSettled)) throw Failure("the change of scene never ends");
}

void Driver::waitForScene(std::string_view className, float timeoutSeconds) {
    // The name alone is not enough, as input is off until the change of scene is over.
    const auto hasArrived = [&] { return !stage().isChangingScene() && sceneName() == className; };
    if (!runUntil(hasArrived, timeoutSeconds)) failToFind(std::string(className));
}

void Driver::failToFind(const std::string& what) const {
    throw Failure("waited in vain for " + what + "; the screen is " + sceneName());
}

void Driver::touchDown(Vec2 location, int finger) {
    enterGame([=] { stage().touchBegan(finger, location); });
}
void Driver::touchMove(Vec2 location, int finger) {
    enterGame([=] { stage().touchMoved(finger, location); });
}
void Driver::touchUp(Vec2 location, int finger) {
    enterGame([=] { stage().touchEnded(finger, location); });
}

void Driver::tap(Vec2 location) {
    touchDown(location);
    step(kTapFrames);
    touchUp(location);
    step();
}

void Driver::drag(float seconds, const std::vector<Vec2>& path) {
    if (path.size() < 2) throw Failure("a drag needs at least two points");
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += path[i - 1].distanceTo(path[i]);

    touchDown(path.front());
    float covered = 0;
    int framesTaken = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        covered += path[i - 1].distanceTo(path[i]);
        // Frames are reckoned from the whole distance so far, so rounding does not pile up: 10
        // frames over three equal legs are 3, 4 and 3. Every leg gets at least one frame, so many
        // short legs can make the drag longer than asked. A path of no length avoids the division
        // and spends its time on the first leg.
        const int frames = std::max(1, framesIn(length > 0 ? seconds * covered / length : seconds) - framesTaken);
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            // On a leg's last frame the fraction is 1, which puts the finger right on the corner.
            touchMove(path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(frame) / static_cast<float>(frames)));
        }
        framesTaken += frames;
    }
    touchUp(path.back());
    step();
}

void Driver::press(std::string_view what) {
    // The button is looked up after the change of scene, so it belongs to the screen that will get
    // the tap.
    settle();
    const MenuItem* found = button(what);
    if (!found) throw Failure("no button \"" + std::string(what) + "\" is visible on " + sceneName());
    tap(*found);
}

void Driver::back() {
    enterGame([] { stage().keyReleased(Key::Back); });
    step();
}

// Unlike `back`, these two step no frame and add nothing to the logic time.
void Driver::background() { runtime_->enterBackground(); }
void Driver::foreground() { runtime_->enterForeground(); }

Scene& Driver::scene() const {
    if (!stage().runningScene()) throw Failure("no scene is running");
    return *stage().runningScene();
}

void Driver::draw() {
    runtime_->draw();
    glFinish();
}

Image Driver::screenshot() {
    draw();
    Image picture = renderer().readPixels(0, 0, options_.width, kWindowHeight);
    // A window is opaque, whatever blending has left in its alpha.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void Driver::saveScreenshot(const std::string& path) {
    if (!files::write(fs::absolute(path).string(), screenshot().encodePng())) throw Failure("cannot write " + path);
}

void Driver::checkResources() {
    if (badResourceCount() > 0) throw Failure(format("missing or damaged resources: %d", badResourceCount()));
}

}  // namespace mippo::playtest
