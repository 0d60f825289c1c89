#pragma once

#include "engine/scene/Layer.h"
#include "runner/scenery/RunnerScenesObjects.h"

namespace mippo {

/// One scenery. It drives its strips, and moves the run's obstacles along with its floor.
class RunnerBackgroundBase : public Layer {
public:
    /// Sets every strip moving.
    void enable();
    void onDestroy();
    /// The runner scene calls it, not the scheduler.
    void update(float dt) override;
    /// The first strip with that tag, in the set or else in its foreground; null when there is none.
    RunnerBackground* getNodeByTag(int tag) const;

    /// The scene puts it over the hero.
    const Ref<Layer> foreground = make<Layer>();
    std::vector<Ref<RunnerScenesObjects>> sceneryObjects;

protected:
    using ImageNames = RunnerBackground::ImageNames;
    enum class FloorOrder { Random, Sequential };

    /// Far strips are added from the farthest on.
    void addFarStrip(const ImageNames& images, float gap, float speedFactor);
    void addFloor(const ImageNames& images, FloorOrder order);
    void addForeground(const ImageNames& images, float gap);
    /// Updates the scenery objects.
    virtual void OnUpdate(float dt);

private:
    void addStrip(Node& parent, int z, const Ref<RunnerBackground>& strip, const ImageNames& images, float speedFactor);

    /// From back to front.
    std::vector<RunnerBackground*> strips_;
};

class RunnerBackgroundZorvHouse final : public RunnerBackgroundBase {
public:
    static Ref<RunnerBackgroundBase> _create() { return make<RunnerBackgroundZorvHouse>(); }
    RunnerBackgroundZorvHouse();
};

class RunnerBackgroundGarden final : public RunnerBackgroundBase {
public:
    static Ref<RunnerBackgroundBase> _create() { return make<RunnerBackgroundGarden>(); }
    RunnerBackgroundGarden();
};

class RunnerBackgroundMippoHouse final : public RunnerBackgroundBase {
public:
    static Ref<RunnerBackgroundBase> _create() { return make<RunnerBackgroundMippoHouse>(); }
    RunnerBackgroundMippoHouse();
};

}  // namespace mippo
