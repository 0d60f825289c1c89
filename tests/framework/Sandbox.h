#pragma once

#include "engine/io/Files.h"
#include "playtest/driver/SteppedDevice.h"
#include "playtest/driver/TempFolder.h"

namespace frw {

/// Empty asset and save folders and a stepped device, in place of the real ones while it exists.
class Sandbox {
public:
    Sandbox() {
        auto stepped = std::make_unique<mippo::playtest::SteppedDevice>();
        device = stepped.get();
        device->setWallSeconds(0);
        mippo::setDevice(std::move(stepped));
        mippo::files::setSearchPaths({assets.path()});
        mippo::files::setWritableFolder(saves.path());
    }
    ~Sandbox() { mippo::setDevice(nullptr); }

    mippo::playtest::TempFolder assets;
    mippo::playtest::TempFolder saves;
    mippo::playtest::SteppedDevice* device;
};

}  // namespace frw
