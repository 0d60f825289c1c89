/*
 * Decides which jobs are due, runs them side by side and clears the assets folder of everything
 * else. A ledger keeps one receipt file per job; a job is skipped when its signature, the digests
 * of its inputs and the presence of its outputs all still match. Skipped and fresh receipts end up
 * in one list, from which `removeStrays` learns who made what, so it can run only once that list
 * is full.
 */
#include "bake/core/Bake.h"

#include <algorithm>
#include <iomanip>
#include <optional>
#include <sstream>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"

namespace mippo::bake {
namespace {

/// The receipts of finished jobs, kept beside the assets folder.
class Ledger {
public:
    Ledger(const Folders& folders, std::string_view edition)
        : assets_(folders.assets), folder_(folders.assets.string() + ".receipts"), edition_(edition) {}

    /// The job's last receipt, if its work still stands.
    std::optional<Receipt> standingReceipt(const Job& job) const {
        if (!fs::exists(fileOf(job))) return {};
        std::istringstream text(readFile(fileOf(job)));
        std::string word;
        if (!(text >> word) || word != signature(job)) return {};
        Receipt receipt;
        // Paths are written and read back in quotes, so names with spaces survive. A digest
        // contains a '-', so it cannot be mistaken for the word that marks an output.
        for (fs::path file; text >> word >> file;) {
            const bool isOutput = word == kOutput;
            if (isOutput ? !fs::exists(assets_ / file) : currentDigest(file) != word) return {};
            // The inputs are checked but not returned: callers of a standing receipt look at its
            // outputs alone.
            if (isOutput) receipt.outputs.insert(file);
        }
        return receipt;
    }

    void record(const Job& job, const Receipt& receipt) const {
        std::ostringstream text;
        text << signature(job) << '\n';
        for (const auto& [file, fileDigest] : receipt.inputs) text << fileDigest << ' ' << file << '\n';
        for (const fs::path& asset : receipt.outputs) text << kOutput << ' ' << asset << '\n';
        writeFile(fileOf(job), text.str());
    }

    void forget(const Job& job) const { fs::remove(fileOf(job)); }

private:
    static constexpr std::string_view kOutput = "output";

    fs::path fileOf(const Job& job) const { return folder_ / digest(job.name); }

    std::string signature(const Job& job) const {
        std::string text = edition_;
        // The order of the inputs counts too: the same files listed differently make the job due.
        for (const fs::path& input : job.inputs) text += '\n' + input.string();
        return digest(text);
    }

    fs::path assets_;
    fs::path folder_;
    std::string edition_;
};

Receipt perform(const Job& job, const Folders& folders, const Ledger& ledger) {
    // A job that fails half way has spoilt its old outputs, even if its sources are then put back.
    ledger.forget(job);
    Workbench bench(folders);
    // Noted before the run, so a source edited while the job works differs from its receipt and
    // the job is redone next time.
    for (const fs::path& input : job.inputs) bench.dependOn(input);
    job.run(bench);
    ledger.record(job, bench.receipt());
    return bench.receipt();
}

void removeStrays(const fs::path& assets, const std::vector<Job>& jobs,
                  const std::vector<std::optional<Receipt>>& receipts, const Ledger& ledger) {
    std::map<fs::path, const Job*> makers;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (const fs::path& asset : receipts[i]->outputs) {
            const auto [maker, isFirst] = makers.emplace(assets / asset, &jobs[i]);
            if (isFirst) continue;
            // The file now holds whichever job wrote last, and a receipt checks only that outputs
            // exist. Forgetting both makes the remaining job write it again once the clash is
            // settled.
            ledger.forget(jobs[i]);
            ledger.forget(*maker->second);
            throw Error({asset}, "is made by both " + maker->second->name + " and " + jobs[i].name);
        }
    }
    for (const fs::path& file : filesBelow(assets)) {
        if (!makers.contains(file)) fs::remove(file);
    }
}

}  // namespace

int bake(const Folders& folders, const std::vector<Job>& jobs, std::ostream& progress, std::string_view edition) {
    const Ledger ledger(folders, edition);
    std::vector<std::optional<Receipt>> receipts(jobs.size());
    parallelFor(jobs.size(), [&](std::size_t i) { receipts[i] = ledger.standingReceipt(jobs[i]); });

    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!receipts[i]) due.push_back(i);
    }

    int finished = 0;
    std::mutex printing;
    parallelFor(due.size(), [&](std::size_t turn) {
        const Job& job = jobs[due[turn]];
        // Each turn fills a slot of its own, so the list needs no lock; the counter and the stream
        // do.
        receipts[due[turn]] = perform(job, folders, ledger);
        const std::scoped_lock lock(printing);
        progress << "[bake " << ++finished << '/' << due.size() << "] " << job.name << std::endl;
    });

    // Not reached when a job throws, so a failed bake removes no strays.
    removeStrays(folders.assets, jobs, receipts, ledger);
    return finished;
}

}  // namespace mippo::bake
