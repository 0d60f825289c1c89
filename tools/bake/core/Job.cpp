/*
 * Collects the planners of all steps, lists their jobs, and gives each running job a bench that
 * records what it reads and writes. The record becomes the receipt by which a later bake decides
 * whether to skip the job.
 */
#include "bake/core/Job.h"

#include <algorithm>

#include "bake/core/Files.h"

namespace mippo::bake {
namespace {

constexpr std::string_view kAbsent = "absent";

std::vector<Planner>& planners() {
    // Steps register while static objects are still being set up, in no fixed order across files,
    // so the list is created on first use.
    static std::vector<Planner> all;
    return all;
}

}  // namespace

std::string currentDigest(const fs::path& file) {
    return fs::is_regular_file(file) ? digest(readFile(file)) : std::string(kAbsent);
}

std::string Workbench::read(const fs::path& source) {
    const fs::path file = folders_.content / source;
    std::string bytes = readFile(file);
    const std::scoped_lock lock(mutex_);
    // `emplace` keeps the digest of the first read, so a source that changes during the job still
    // counts as changed.
    receipt_.inputs.emplace(file, digest(bytes));
    return bytes;
}

bool Workbench::dependOn(const fs::path& source) {
    const fs::path file = folders_.content / source;
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = receipt_.inputs.try_emplace(file);
    if (isNew) entry->second = currentDigest(file);
    return entry->second != kAbsent;
}

void Workbench::write(const fs::path& asset, std::string_view bytes) {
    const fs::path file = folders_.assets / asset;
    // An unchanged asset is left alone and keeps its timestamp.
    if (currentDigest(file) != digest(bytes)) writeFile(file, bytes);
    const std::scoped_lock lock(mutex_);
    receipt_.outputs.insert(asset.lexically_normal());
}

std::string Workbench::cached(std::string_view recipe, const std::function<std::string()>& make) const {
    const fs::path file = folders_.cache / digest(recipe);
    if (fs::exists(file)) return readFile(file);
    // If this throws, nothing is stored and the next call tries again.
    std::string result = make();
    writeFile(file, result);
    return result;
}

Step::Step(Planner planner) { planners().push_back(planner); }

std::vector<Job> planAll(const Folders& folders) {
    std::vector<Job> jobs;
    for (const Planner plan : planners()) std::ranges::move(plan(folders), std::back_inserter(jobs));
    std::ranges::sort(jobs, {}, &Job::name);
    return jobs;
}

}  // namespace mippo::bake
