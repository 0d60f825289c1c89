#pragma once

#include "playtest/Registry.h"

// What a `BenchGroup` measures and prints with. Times are real ones, in milliseconds.
namespace mippo::playtest {

/// Prints "NAME: VALUE UNIT".
void figure(std::string_view name, double value, std::string_view unit);
/// Also says whether the figure is within its target. A miss is shown, but fails nothing: machines differ.
void figure(std::string_view name, double value, std::string_view unit, double atMost);

double millisecondsOf(const std::function<void()>& work);
/// The value that this share of the samples lies under: 0.5 is the median.
double percentile(std::vector<double> samples, double share);
/// The median of that many runs.
double medianMillisecondsOf(int runs, const std::function<void()>& work);
/// The memory that the process holds now.
double residentMegabytes();

/// Steps and draws that many frames, and prints their update cost, drawing cost and most draw calls.
void frameFigures(Driver& driver, const std::string& name, int frames = 120);

}  // namespace mippo::playtest
