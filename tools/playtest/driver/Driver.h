#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/graphics/Image.h"
#include "engine/scene/Stage.h"
#include "playtest/driver/Inspect.h"
#include "playtest/driver/Options.h"
#include "playtest/driver/SteppedDevice.h"
#include "playtest/driver/TempFolder.h"

namespace mippo {
class Runtime;
}

namespace mippo::playtest {

constexpr float kFrameSeconds = 1.0f / 60;

/// The real engine on the real assets, off screen and on a stepped clock. It is a bare engine until `launch`.
/// There is one at a time, and another may follow it. A step that cannot be taken throws `Failure`.
class Driver {
public:
    explicit Driver(Options options = {});
    ~Driver();

    const Options& options() const { return options_; }
    SteppedDevice& device() const { return *device_; }

    // Getting somewhere

    /// Starts the game on the store as it stands, and runs its first frame. Does nothing when the game is running.
    void launch();
    /// Makes it the only scene, at once.
    void show(const Ref<Scene>& scene);
    /// Shows a screen or alert through its `Opener`, launching first if need be.
    void open(std::string_view className, std::optional<int> number = {});
    /// Starts a level as the map would, without its checks or the card shop, launching first if need be.
    void startLevel(int id);

    // Time. Frames are stepped but not drawn.

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after that many game seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);
    /// Steps until no change of scene is under way, so that input is on.
    void settle();
    /// Steps until that screen runs and takes input.
    void waitForScene(std::string_view className, float timeoutSeconds = 10);
    /// Steps until a node of that class is in the running scene.
    template <class T>
    T& waitFor(float timeoutSeconds = 10) {
        if (!runUntil([this] { return find<T>() != nullptr; }, timeoutSeconds)) failToFind(typeid(T).name());
        return *find<T>();
    }
    /// Game time since the driver began.
    double seconds() const { return static_cast<double>(frames_) / 60; }
    long frames() const { return frames_; }
    /// Called after every frame, for watching an invariant or taking measurements; an empty one ends that.
    void afterEachFrame(std::function<void()> watcher) { watcher_ = std::move(watcher); }

    /// The real milliseconds that the store, the window and GL took to start.
    double startUpMilliseconds() const { return startUpMilliseconds_; }
    /// The real milliseconds spent in the game since the last call: its frames and input, but no drawing and no bot.
    double takeLogicMilliseconds() { return std::exchange(logicMilliseconds_, 0); }

    // Input, in window points

    /// These three take no time.
    void touchDown(Vec2 location, int finger = 0);
    void touchMove(Vec2 location, int finger = 0);
    void touchUp(Vec2 location, int finger = 0);
    /// Down, three frames, up, and one more frame.
    void tap(Vec2 location);
    void tap(const Node& node) { tap(visibleCentre(node)); }
    /// Moves a finger along the path at an even speed, once a frame and through every corner, and lifts it.
    void drag(float seconds, const std::vector<Vec2>& path);
    /// Waits out a change of scene, then taps where `button(what)` is. Whatever covers the button gets the tap.
    void press(std::string_view what);
    void back();
    void background();
    void foreground();

    // Looking

    /// The running scene; fails when there is none.
    Scene& scene() const;
    std::string sceneName() const { return screenName(scene()); }
    std::vector<std::string> texts() const { return visibleTexts(scene()); }
    std::vector<std::string> spriteFrames() const { return visibleFrames(scene()); }
    /// The top-most visible button with that sprite frame or label, or null.
    MenuItem* button(std::string_view what) const { return findButton(scene(), what); }
    /// The top-most node of that class in the running scene, or null. It walks the whole tree: keep the result.
    template <class T>
    T* find(Among among = Among::All) const {
        return playtest::find<T>(scene(), among);
    }
    template <class T>
    std::vector<T*> findAll(Among among = Among::All) const {
        return playtest::findAll<T>(scene(), among);
    }

    /// Draws the present frame and waits until GL has finished it.
    void draw();
    /// Draws the present frame and gives its pixels, one to a point.
    Image screenshot();
    /// As a PNG.
    void saveScreenshot(const std::string& path);

    /// Fails when any resource has been missing or damaged.
    static void checkResources();

private:
    void enterGame(const std::function<void()>& work);
    std::string prepareSaveFolder() const;
    [[noreturn]] void failToFind(const std::string& what) const;

    Options options_;
    TempFolder temporary_;
    SteppedDevice* device_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::function<void()> watcher_;
    long frames_ = 0;
    double startUpMilliseconds_ = 0;
    double logicMilliseconds_ = 0;
};

/// The baked assets of this build.
std::string assetsFolder();

}  // namespace mippo::playtest
