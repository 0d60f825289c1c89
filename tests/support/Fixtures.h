#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "playtest/driver/Script.h"

namespace mippo {

using playtest::Among;
using playtest::TempFolder;

/// A bare engine with GL, the baked assets, a fresh save and an empty scene on stage, but no game.
/// A test that must fill the store before the game starts uses this, and calls `driver.launch()` itself.
/// The test fails on a missing or damaged resource.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(playtest::Options options = {});
    ~EngineTest() override;

    /// The running scene.
    Scene& scene() const { return driver.scene(); }
    /// Follows playtest script lines, launching the game if need be, and gives what they printed.
    std::string script(std::string_view lines) { return playtest::runScript(driver, lines); }
    /// For a test about bad resources: checks how many were reported, and forgives them.
    static void expectBadResources(int count);

    playtest::Driver driver;
};

/// The launched game, on its first frame.
class GameTest : public EngineTest {
protected:
    explicit GameTest(playtest::Options options = {}) : EngineTest(std::move(options)) { driver.launch(); }
};

/// Collects the log, debug lines included, while it exists.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines contain the text.
    int count(std::string_view text) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace mippo
