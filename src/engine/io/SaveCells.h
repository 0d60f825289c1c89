#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mippo {

/// The rows of the save's table that can still be read from the bytes of a damaged save and of its write-ahead log.
/// Each cell of each leaf is read on its own, from the newest copy of its page that a finished flush wrote, so that
/// damage costs only the rows whose own cells it touches. The file's first page is not needed for them.
struct WholeRows {
    std::map<std::string, std::string, std::less<>> values;
    /// How many keys were found with two values on copies of one age, either of which may be the newest, where the
    /// table's index does not tell which of their rows is the key's own. Those are left out.
    int uncertain = 0;
};

WholeRows readWholeRows(std::string_view save, std::string_view writeAheadLog);

/// Whether a write-ahead log holds a finished flush after a damaged frame, or behind a damaged header. SQLite reads a
/// log only up to the first frame that is not whole, and takes what came before for all that the save holds.
bool passesOverFinishedFlushes(std::string_view writeAheadLog);

}  // namespace mippo
