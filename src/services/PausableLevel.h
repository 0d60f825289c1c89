#pragma once

namespace mippo {

/// A play layer that the application puts behind its pause alert on going into the background: the maze and the runner.
/// It must be a direct child of its scene.
class PausableLevel {
public:
    /// Whether a pause alert is among the layer's direct children.
    virtual bool showsPauseAlert() const = 0;

    /// Pauses play and opens the pause alert.
    virtual void pauseForBackground() = 0;

protected:
    ~PausableLevel() = default;
};

}  // namespace mippo
