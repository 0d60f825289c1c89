/*
 * Carries the game from launch to exit. startGame() puts the one application into a file-wide
 * pointer, and stopGame() empties it, so that the destructor does the shutting down. In between,
 * didFinishLaunching() prepares the stage, the language and the first scene before it starts the
 * long-lived services. Going to the background and coming back act on the same three things: the
 * stage's clock, its animation and the sound.
 */
#include "app/GameApplication.h"

#include <memory>

#include "app/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextRasteriser.h"
#include "services/Keys.h"
#include "services/PausableLevel.h"
#include "services/Utils.h"
#include "services/text/Labels.h"
#include "services/text/Localized.h"

namespace mippo {
namespace {

constexpr Size kDesignResolution{960, 640};
constexpr float kFrameInterval = 1.0f / 60;

// clang-format off
constexpr const char* kPreloadedEffects[] = {
    "sfx_activation.mp3", "sfx_alarm.mp3", "sfx_cage.mp3", "sfx_chimes.mp3", "sfx_clock.mp3", "sfx_drop.mp3",
    "sfx_energy_switch.mp3", "sfx_fire.mp3", "sfx_gem_pickup.mp3", "sfx_glove.mp3", "sfx_green_light.mp3",
    "sfx_hit3.mp3", "sfx_jump_land.mp3", "sfx_jump_start.mp3", "sfx_laser.mp3", "sfx_lawnmower.mp3",
    "sfx_menu_close.mp3", "sfx_menu_open.mp3", "sfx_missile_launch.mp3", "sfx_piano.mp3", "sfx_push_button.mp3",
    "sfx_rope.mp3", "sfx_spikes.mp3", "sfx_st1hitperso.mp3", "sfx_st2drop.mp3", "sfx_st3fall.mp3",
    "sfx_st3lasershort.mp3", "sfx_stone.mp3", "sfx_stove.mp3", "sfx_treasure_coins.mp3", "sfx_trap.mp3", "sfx_tv.mp3",
    "fall_bounce_1.mp3", "bark.mp3", "crunch1.mp3", "crunch2.mp3", "fall.mp3", "fight.mp3", "open.mp3", "slide.mp3",
    "trap2.mp3", "tubeIn.mp3", "sfx_rank1.mp3", "sfx_rank2.mp3", "sfx_rank3.mp3", "sfx_bomb_bomb.mp3",
    "sfx_bomb_expl.mp3", "sfx_cbomb_expl.mp3", "sfx_cbomb_form.mp3", "sfx_match_candies.mp3", "sfx_stripe_expl.mp3",
    "sfx_swap_candies.mp3", "sfx_fight.mp3",
};
// clang-format on

std::unique_ptr<GameApplication> application;

/// Pauses the levels among a scene's children; false, and no further, at one that the player had paused already.
bool pauseLevelsOf(const Scene& scene) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): pausing may change the children.
    const std::vector<Ref<Node>> layers = scene.children();
    for (const Ref<Node>& layer : layers) {
        // Only direct children of the scene are looked at; a child of another type is passed over.
        auto* level = dynamic_cast<PausableLevel*>(layer.get());
        if (!level) continue;
        // Levels earlier in the list have been paused by now and stay so.
        if (level->showsPauseAlert()) return false;
        level->pauseForBackground();
    }
    return true;
}

}  // namespace

GameApplication::~GameApplication() {
    audio::shutDown();
    Utils::closeFlurry();
    stopLongLivedServices();
}

ViewSettings GameApplication::viewSettings() const { return {.name = "MZ", .depth = 24, .stencil = 8, .samples = 0}; }

bool GameApplication::didFinishLaunching() {
    stage().setFrameInterval(kFrameInterval);
    stage().setDesignResolution(kDesignResolution);
    // In the player's own script, which the first text looked up would settle.
    utils().languageCode = currentTranslation().code;
    prepareTextPainting(fontForLanguage());
    // The splash is built before startLongLivedServices() has run, so its creation cannot count on
    // the message bus or the runner's data.
    stage().push(firstScene());
    stage().resume();
    for (const char* effect : kPreloadedEffects) audio::preloadEffect(effect);
    startLongLivedServices();
    return true;
}

void GameApplication::didEnterBackground() {
    stage().pause();
    stage().setAnimating(false);

    // Under a pause alert that was open already, the sound plays on.
    const Scene* scene = stage().runningScene();
    // With no running scene there is no level to pause, and the sound is still silenced.
    if (scene && !pauseLevelsOf(*scene)) return;
    audio::pauseMusic();
    audio::pauseAllEffects();
}

void GameApplication::willEnterForeground() {
    stage().resume();
    stage().setAnimating(true);
    // Music comes back only if the stored setting is on, whereas effects resume whatever it says.
    if (store.get(keys::kMusic)) audio::resumeMusic();
    audio::resumeAllEffects();
}

Application& startGame() {
    logDebug("main: starting Mippo");
    // Assignment destroys an earlier application after the new one is constructed. That must not
    // move later: the old destructor stops the services, which the new application starts in
    // didFinishLaunching().
    application = std::make_unique<GameApplication>();
    return *application;
}

// Does nothing if no application exists.
void stopGame() { application.reset(); }

}  // namespace mippo
