#pragma once

#include <iosfwd>

#include "bake/core/Job.h"

namespace mippo::bake {

/// Brings the assets up to date: runs the jobs whose inputs changed or whose outputs are gone, prints a line for each,
/// and removes assets that no job makes. Returns how many jobs ran; throws the first `Error`.
/// A new `edition` (of the baker itself) redoes every job.
int bake(const Folders& folders, const std::vector<Job>& jobs, std::ostream& progress, std::string_view edition = {});

}  // namespace mippo::bake
