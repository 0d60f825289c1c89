/*
 * Plays music and effects through the `audio` engine, asking the store's music or sound switch
 * before anything starts; the stop functions work whatever the switches say.
 */
#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr float kMusicVolume = 0.3f;

const char* musicOfLevel(LevelId id) {
    if (Utils::getLevelWorld(id) <= 1) return "ING1.mp3";
    return Utils::randVal(0, 1) == 1 ? "ING2.mp3" : "ING3.mp3";
}

}  // namespace

bool Utils::playMusic(std::string_view name, bool loop) {
    // Noted before the switch is tested, so the wish is known even with music off.
    currentMusic = name;
    if (!store.get(keys::kMusic)) return false;
    audio::stopMusic();
    audio::playMusic(currentMusic, loop);
    audio::setMusicVolume(kMusicVolume);
    return true;
}

bool Utils::playLevelMusic(LevelId id, bool loop) {
    // Needed here as well, because `playMusic` returns before stopping anything when music is off.
    audio::pauseMusic();
    return playMusic(musicOfLevel(id), loop);
}

bool Utils::stopMusic() {
    audio::pauseMusic();
    return true;
}

audio::EffectId Utils::playSound(std::string_view name, bool loop) {
    return store.get(keys::kSound) ? audio::playEffect(name, loop) : audio::kNoEffect;
}

bool Utils::playSound2(const char* name) {
    if (!name || !store.get(keys::kSound)) return false;
    audio::playEffect(name);
    return true;
}

bool Utils::stopSound(audio::EffectId effect) {
    audio::stopEffect(effect);
    return true;
}

bool Utils::stopAllSound() {
    audio::stopAllEffects();
    return true;
}

}  // namespace mippo
