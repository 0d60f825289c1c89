#pragma once

#include <string>
#include <string_view>
#include <vector>

// One piece of music and any number of effects, by file name. Without an audio device everything is silent.
namespace mippo::audio {

/// Names one playing of an effect.
using EffectId = unsigned;
constexpr EffectId kNoEffect = ~0u;

void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// From 0 to 1.
void setMusicVolume(float volume);
/// The music that is audible now; "" when it is stopped or paused.
std::string playingMusic();

/// Puts an effect in line to be decoded, so that its first playing is prompt. It returns at once.
void preloadEffect(std::string_view name);
/// Decodes the next effect in line, if any. The frame loop calls it after each frame.
void decodeNextEffect();
EffectId playEffect(std::string_view name, bool loop = false);
/// Does nothing when that playing has ended.
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
/// The looping effects that are audible now, oldest first.
std::vector<std::string> loopingEffects();
/// How often an effect has been started since the device was opened.
int timesPlayed(std::string_view name);

/// Stops everything and closes the device; the next use opens it again.
void shutDown();

}  // namespace mippo::audio
