#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

struct Folders {
    fs::path content;  ///< The sources.
    fs::path assets;   ///< What the game reads. It belongs to the baker: anything else in it is removed.
    fs::path cache;    ///< Results of slow work. Several checkouts may share one.
};

/// What a job last read (with a digest of each file) and wrote.
struct Receipt {
    std::map<fs::path, std::string> inputs;
    std::set<fs::path> outputs;
};

/// A running job's way to the files. It notes what passes through, which is how the next bake knows what to redo.
/// Safe to use from several threads.
class Workbench {
public:
    explicit Workbench(Folders folders) : folders_(std::move(folders)) {}

    const Folders& folders() const { return folders_; }
    const Receipt& receipt() const { return receipt_; }

    /// The bytes of a source; a relative path starts at content/. The job is redone when they change.
    std::string read(const fs::path& source);

    /// Redoes the job when this file changes, appears or goes: for what another program reads. True if it exists.
    bool dependOn(const fs::path& source);

    /// Writes an asset, named from the assets folder ("fonts/Title.ttf").
    void write(const fs::path& asset, std::string_view bytes);

    /// What `make` returned for the same recipe in any earlier bake, or else its result now.
    /// Every job is redone when the baker is rebuilt, so slow work belongs in here. The recipe must hold everything
    /// that the result depends on: the source's bytes, the settings, and a version for the code in `make`.
    std::string cached(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    Folders folders_;
    Receipt receipt_;
    std::mutex mutex_;
};

/// A piece of work that is done or skipped as a whole. Jobs run side by side, and none may read another's assets.
struct Job {
    std::string name;              ///< Unique; shown as progress.
    std::vector<fs::path> inputs;  ///< The sources found while planning; the job is redone when the list changes.
    std::function<void(Workbench&)> run;
};

/// Looks at the sources of one kind of content and lists its jobs. It runs in every bake, so it should do little.
using Planner = std::vector<Job> (*)(const Folders&);

/// Adds a kind of content to the bake. Each file in steps/ defines one: `const Step kStep(planFonts);`
struct Step {
    explicit Step(Planner planner);
};

/// The jobs of every step, by name.
std::vector<Job> planAll(const Folders& folders);

/// The digest that a receipt holds for a file as it is now.
std::string currentDigest(const fs::path& file);

}  // namespace mippo::bake
