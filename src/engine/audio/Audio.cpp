/*
 * Plays music and effects through SDL_mixer, with all device state in one optional `mixer`. The
 * first call that needs sound fills it through openOnce(); the other calls check isOpen() and do
 * nothing without a device. Effects are decoded once into a map by name, ahead of time through the
 * waiting line or at their first playing. shutDown() drops the mixer, and with it the decoded
 * sounds and play counts.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

struct Output {
    Output() {
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (isOpen) {
            Mix_AllocateChannels(kChannelCount);
        } else {
            logError(std::string("No audio device, so the game is silent: ") + SDL_GetError());
        }
    }
    // A copy would close the device a second time.
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen = false;
};

struct Effect {
    /// Null when the file is missing or damaged.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
    int timesPlayed = 0;
};

/// What a channel was last given to play.
struct Voice {
    EffectId id = kNoEffect;
    std::string name;
    bool loops = false;
};

struct Mixer {
    // First, so that it closes after the sounds have been freed.
    Output output;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::string musicName;
    std::map<std::string, Effect, std::less<>> effects;
    // The index is the mixer's channel. An entry outlives its sound, so loopingEffects() also asks
    // whether the channel is playing.
    std::array<Voice, kChannelCount> voices;
};

std::optional<Mixer> mixer;
std::deque<std::string> waitingToDecode;
// Kept outside the mixer, so a volume set before the device is open is applied by the next
// playMusic().
float musicVolume = 1;
// Never restarted, so an old id cannot name a later sound.
EffectId lastId = 0;

bool isOpen() { return mixer && mixer->output.isOpen; }

bool openOnce() {
    // A failed opening also leaves `mixer` filled, so the device is tried once and not again until
    // shutDown().
    if (!mixer) mixer.emplace();
    return isOpen();
}

bool isPresent(std::string_view name) {
    const bool present = files::exists(name);
    if (!present) reportBadResource(name, "the sound is missing");
    return present;
}

void reportDamaged(std::string_view name) {
    reportBadResource(name, std::string("the sound is damaged: ") + Mix_GetError());
}

SDL_RWops* openStream(std::string_view name) { return SDL_RWFromFile(files::fullPath(name).c_str(), "rb"); }

Effect& decoded(std::string_view name) {
    // The entry stays even when loading fails, so a missing or damaged file is not tried at each
    // playing. Map entries do not move, so the returned reference outlasts later insertions.
    const auto [entry, isNew] = mixer->effects.try_emplace(std::string(name));
    Effect& effect = entry->second;
    if (isNew && isPresent(name)) {
        effect.samples.reset(Mix_LoadWAV_RW(openStream(name), SDL_TRUE));
        if (!effect.samples) reportDamaged(name);
    }
    return effect;
}

/// A silent channel; failing that, the one with the oldest effect, and a looping one last of all.
int pickChannel() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A paused channel counts as playing here, so its sound is not taken for silence.
        if (!Mix_Playing(channel)) return channel;
    }
    const auto& voices = mixer->voices;
    // False sorts before true, then the lower id wins: of (false, 7), (true, 2) and (false, 5),
    // the voice with id 5 gives way.
    const auto claim = [](const Voice& voice) { return std::pair(voice.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(voices, {}, claim) - voices.begin());
}

}  // namespace

void playMusic(std::string_view name, bool loop) {
    // Comes before the checks, so asking for a missing piece still ends the old one.
    stopMusic();
    if (!isPresent(name) || !openOnce()) return;
    mixer->music.reset(Mix_LoadMUS_RW(openStream(name), SDL_TRUE));
    mixer->musicName = name;
    setMusicVolume(musicVolume);
    // The two play calls count differently: 1 plays music once, while an effect's number is its
    // extra repeats, so 0 plays it once.
    if (!mixer->music || Mix_PlayMusic(mixer->music.get(), loop ? kForever : 1) != 0) reportDamaged(name);
    // The mixer's pause outlasts the piece that was paused.
    Mix_ResumeMusic();
}

void stopMusic() {
    // Freeing the music also halts it. The name stays behind, which is why playingMusic() asks the
    // mixer first.
    if (isOpen()) mixer->music.reset();
}

void pauseMusic() {
    if (isOpen()) Mix_PauseMusic();
}

void resumeMusic() {
    if (isOpen()) Mix_ResumeMusic();
}

void setMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // The fraction is cut off: 0.5 of the mixer's 128 steps gives 64.
    if (isOpen()) Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
}

std::string playingMusic() { return isOpen() && Mix_PlayingMusic() && !Mix_PausedMusic() ? mixer->musicName : ""; }

void preloadEffect(std::string_view name) {
    if (isPresent(name)) waitingToDecode.emplace_back(name);
}

void decodeNextEffect() {
    if (waitingToDecode.empty()) return;
    if (openOnce()) decoded(waitingToDecode.front());
    // Removed only now, because decoded() was given a view into this string. It goes without a
    // device too, so the line still empties.
    waitingToDecode.pop_front();
}

EffectId playEffect(std::string_view name, bool loop) {
    if (!openOnce()) return kNoEffect;
    Effect& effect = decoded(name);
    if (!effect.samples) return kNoEffect;
    const int channel = pickChannel();
    if (Mix_PlayChannel(channel, effect.samples.get(), loop ? kForever : 0) < 0) return kNoEffect;
    ++effect.timesPlayed;
    // Written only after the channel has started, so a failed start uses up no id and leaves the
    // channel's old entry alone.
    mixer->voices[channel] = {++lastId, std::string(name), loop};
    return lastId;
}

void stopEffect(EffectId id) {
    // Channels that were never used hold kNoEffect and would match it.
    if (!isOpen() || id == kNoEffect) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        // A reused channel carries a newer id, so an old id cannot halt its successor.
        if (mixer->voices[channel].id == id) Mix_HaltChannel(channel);
    }
}

void stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(kAllChannels);
}

void pauseAllEffects() {
    if (isOpen()) Mix_Pause(kAllChannels);
}

void resumeAllEffects() {
    if (isOpen()) Mix_Resume(kAllChannels);
}

std::vector<std::string> loopingEffects() {
    if (!isOpen()) return {};
    // Ids only grow, so the map's order by id is the order of starting.
    std::map<EffectId, std::string> byAge;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const Voice& voice = mixer->voices[channel];
        if (voice.loops && Mix_Playing(channel) && !Mix_Paused(channel)) byAge[voice.id] = voice.name;
    }
    std::vector<std::string> names;
    names.reserve(byAge.size());
    for (const auto& [id, name] : byAge) names.push_back(name);
    return names;
}

int timesPlayed(std::string_view name) {
    if (!mixer) return 0;
    const auto found = mixer->effects.find(name);
    return found == mixer->effects.end() ? 0 : found->second.timesPlayed;
}

void shutDown() {
    // Also lets a later openOnce() try the device again. `lastId` is left as it is.
    mixer.reset();
    waitingToDecode.clear();
    musicVolume = 1;
}

}  // namespace mippo::audio
