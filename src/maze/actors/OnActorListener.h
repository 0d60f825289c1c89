#pragma once

namespace mippo {

/// What the cards chosen for a level change for its actors. Times are in seconds.
class OnActorListener {
public:
    // Added to the usual time of a pepper, a hat, a clock and a stun.
    virtual int getChiliBonus() = 0;
    virtual int getHatBonus() = 0;
    virtual int getTimeBonus() = 0;
    virtual int getStunnerBonus() = 0;
    /// How long nothing can harm Mippo after he leaves a hideout.
    virtual float getVaseImmortalTime() = 0;
    /// A chaser has stunned itself, which may earn score.
    virtual void shouldAddCheese() = 0;
    /// Whether that stun takes it out of play.
    virtual bool shouldRemoveCat() = 0;

protected:
    ~OnActorListener() = default;
};

}  // namespace mippo
