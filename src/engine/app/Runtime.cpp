/*
 * Brings the engine up, turns its frames and takes it down again. The constructor readies the
 * heap, the files and the save; start() makes the game, and attach() brings the window that draw()
 * needs. The stage, the caches, the sound and the store live outside this object, so the
 * destructor empties each of them by hand.
 */
#include "engine/app/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/platform/Heap.h"
#include "engine/scene/Stage.h"

namespace mippo {

Runtime::Runtime(const std::string& assetsFolder, const std::string& playerFolder, Store::Durability durability) {
    prepareHeapForPictures();
    files::setSearchPaths({assetsFolder});
    files::setWritableFolder(playerFolder);
    const std::string save = files::writableFolder() + "save.db";
    switch (store.open(save, durability)) {
        case Store::Opening::Ready: break;
        case Store::Opening::InUse: throw AlreadyRunning();
        case Store::Opening::Locked: throw SaveUnavailable("another program keeps " + save + " locked");
        case Store::Opening::Unreadable:
        case Store::Opening::Unlockable: throw SaveUnavailable(store.failure());
    }
}

// From the top down: scenes still use the game's services as they go, and those use the engine.
Runtime::~Runtime() {
    stage().reset();
    http::cancelAll();
    if (stopHook_) stopHook_();
    audio::shutDown();
    frameCache().clear();
    textureCache().clear();
    // The window itself goes after this body, with the other members, so the renderer hears of the
    // loss while the window still exists.
    if (window_) renderer().contextLost();
    store.close();
}

Application& Runtime::start(StartHook startHook, StopHook stopHook) {
    // Kept before the start hook runs, so that the destructor calls the stop hook even if starting
    // throws.
    stopHook_ = stopHook;
    application_ = &startHook();
    return *application_;
}

void Runtime::attach(std::unique_ptr<Window> window) {
    window_ = std::move(window);
    stage().setScreenSize(window_->points());
    renderer().contextReady();
}

void Runtime::step(float dt) {
    http::poll();
    frameCache().stepBackgroundLoading();
    // A stage at rest is skipped, but requests and background loading go on.
    if (stage().isAnimating()) stage().step(dt);
}

void Runtime::draw() {
    renderer().beginFrame(windowSize(), window_->viewport());
    stage().render(renderer());
    renderer().endFrame();
}

void Runtime::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    stage().cancelTouches();
    if (application_) application_->didEnterBackground();
    // Flushed last, so that what the game stores in didEnterBackground() is included.
    store.flush();
}

void Runtime::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->willEnterForeground();
}

}  // namespace mippo
