#pragma once

#include "bake/audio/Sound.h"

namespace mippo::bake::sound {

/// Over how many seconds loudness is judged: an effect by its loudest moment, a tune by its loudest phrase.
constexpr double kMoment = 0.15;
constexpr double kPhrase = 4;

/// Scales a sound that is not silent so that its loudest stretch of `seconds` measures `decibels` below full scale.
/// As in the ear, bass counts for less and treble for more.
void setLoudness(Sound& sound, double decibels, double seconds);

/// Sets the loudness of a finished sound and ducks its peaks, leaving room for the overshoot of MP3 coding.
void master(Sound& sound, double decibels, double seconds);

}  // namespace mippo::bake::sound
