/*
 * Holds the bench command and the helpers with which the groups measure and print. The command
 * looks its groups up by name, then runs them one after another, each with a driver of its own.
 * Its result says whether the groups ran, not whether their figures met the targets. The time
 * helpers collect samples from a steady clock and reduce them to a percentile.
 */
#include "playtest/commands/Bench.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/core/Format.h"
#include "engine/graphics/Renderer.h"
#include "playtest/commands/Jobs.h"

namespace mippo::playtest {
namespace {

bool measure(const Options& options, const BenchGroup& group) {
    return runQuietly(options, {group.name, [&](const Options& own) {
                                    Driver driver(own);
                                    group.measure(driver);
                                    return std::string();
                                }});
}

// One group at a time, so that none disturbs another's figures.
bool bench(const Options& options, const Arguments& names) {
    std::vector<BenchGroup> groups;
    // All names are looked up before anything is measured, so a misspelt last name fails at once.
    for (const std::string& name : names) groups.push_back(registered<BenchGroup>(name));
    bool allRan = true;
    // The &= does not cut short: after a failed group the others still run. Without names, every
    // registered group runs, in order of name.
    for (const BenchGroup& group : names.empty() ? registry<BenchGroup>() : groups) allRan &= measure(options, group);
    return allRan;
}

const Register kEntries{Command{"bench", "[GROUP...]", "frame cost, draw calls, load times and memory", bench}};

}  // namespace

void figure(std::string_view name, double value, std::string_view unit) {
    // Ending the line with endl flushes it, so each figure shows as soon as it is known. Four
    // digits are kept: 12.3456 prints as 12.35.
    std::cout << name << format(": %.4g ", value) << unit << std::endl;
}

void figure(std::string_view name, double value, std::string_view unit, double atMost) {
    figure(name, value, std::string(unit) + format(" (at most %g: %s)", atMost, value <= atMost ? "met" : "MISSED"));
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw Failure("nothing was measured");
    std::ranges::sort(samples);
    // Picks the nearest actual sample, without interpolating. Of 120 samples, 0.99 * 119 = 117.81
    // gives index 118, which leaves one above it. The share must lie between 0 and 1.
    return samples[std::lround(share * static_cast<double>(samples.size() - 1))];
}

double medianMillisecondsOf(int runs, const std::function<void()>& work) {
    std::vector<double> samples(runs);
    // The first run counts like the others; zero runs make percentile throw.
    for (double& sample : samples) sample = millisecondsOf(work);
    return percentile(samples, 0.5);
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The file begins with the total and the resident size, both in pages: 25,600 pages of 4,096
    // bytes are 100 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

void frameFigures(Driver& driver, const std::string& name, int frames) {
    std::vector<double> updates;
    std::vector<double> drawings;
    int drawCalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
        updates.push_back(millisecondsOf([&] { driver.step(); }));
        drawings.push_back(millisecondsOf([&] { driver.draw(); }));
        // Must be read after the drawing of this frame. The highest count is kept, while the times
        // are reduced to medians.
        drawCalls = std::max(drawCalls, renderer().drawCalls());
    }
    figure(name + ", update", percentile(updates, 0.5), "ms a frame");
    figure(name + ", drawing", percentile(drawings, 0.5), "ms a frame");
    figure(name + ", draw calls", drawCalls, "at most");
}

}  // namespace mippo::playtest
