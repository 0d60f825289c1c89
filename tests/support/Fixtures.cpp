/*
 * Sets up and takes down the state that tests share: an engine showing an empty scene, and a log
 * sink that gathers lines.
 */
#include "support/Fixtures.h"

namespace mippo {

EngineTest::EngineTest(playtest::Options options) : driver(std::move(options)) { driver.show(make<Scene>()); }

// A test that provokes bad resources must account for them earlier with its own call, which also
// resets the count.
EngineTest::~EngineTest() { expectBadResources(0); }

void EngineTest::expectBadResources(int count) {
    EXPECT_EQ(badResourceCount(), count) << "missing or damaged resources; the log names them";
    forgetBadResources();
}

LogCapture::LogCapture() {
    setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

// The sink holds `this`, so it has to be replaced before `lines_` is gone.
LogCapture::~LogCapture() { setLogSink({}); }

int LogCapture::count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace mippo
