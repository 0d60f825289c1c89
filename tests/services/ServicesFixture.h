#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Stage.h"
#include "services/Services.h"

namespace mippo {

/// A device in UTC whose clock stands still, and whose "random" numbers count up, so that odds come out exactly.
struct CountingDevice : Device {
    double wallSeconds() override { return now; }
    double monotonicSeconds() override { return now; }
    std::tm localTime(std::time_t moment) override { return *std::gmtime(&moment); }
    std::time_t fromLocalTime(std::tm local) override { return timegm(&local); }
    std::uint32_t random() override { return nextRandom++; }
    std::string languageCode() override { return language; }

    double now = 1'700'000'000;
    std::uint32_t nextRandom = 0;
    std::string language = "en";
};

/// A fresh install whose assets are only those that the test writes.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string pattern = testing::TempDir() + "mippo-XXXXXX";
        folder = std::string(mkdtemp(pattern.data())) + "/";
        files::setSearchPaths({folder});
        files::setWritableFolder(folder);
        store.open(folder + "save.db");
        setLogSink([this](std::string_view line) { log.emplace_back(line); });

        auto counting = std::make_unique<CountingDevice>();
        world = counting.get();
        setDevice(std::move(counting));
    }

    ~ServicesFixture() override {
        stage().reset();
        audio::shutDown();
        Utils::purgeUtils();
        PurgeLocalizedStringCached();
        store.close();
        setDevice(nullptr);
        setLogSink({});
        forgetBadResources();
        std::filesystem::remove_all(folder);
    }

    void writeAsset(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(files::write(folder + name, asBytes(bytes)));
    }

    /// The first line of the packaged card table.
    static constexpr char kCardHeader[] = "id\tmodes\trarity\tpower\tname\tbase\tstep\ticon\textra\n";

    /// Rows are "id, modes, rarity, remark, name, base, step, icon, extra", with tabs.
    void writeCards(const std::string& rows) { writeAsset("levelup.csv", kCardHeader + rows); }

    /// Ten seconds of silence, as a WAV file.
    void writeSound(const std::string& name) {
        using namespace std::string_literals;
        const std::string header =
            "RIFF\xa4\x38\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x80\x38\x01\0"s;
        writeAsset(name, header + std::string(80'000, '\x80'));
    }

    /// What a key would read as if the game were killed now: only what has been flushed.
    template <class T>
    T onDisk(const StoreKey<T>& key) const {
        Store reopened;
        reopened.open(folder + "save.db");
        return reopened.get(key);
    }

    std::string folder;
    CountingDevice* world = nullptr;
    std::vector<std::string> log;
};

}  // namespace mippo
