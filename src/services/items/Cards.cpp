#include "services/items/Cards.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>

#include "services/LevelId.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

enum Column { Id, ModeMask, Rarity, Remark, Name, BaseValue, LevelStep, Icon, ExtraValue, ColumnCount };

/// The table's first line names its columns, so that whoever edits it knows which is which.
constexpr std::string_view kColumnNames[] = {"id", "modes", "rarity", "power", "name", "base", "step", "icon", "extra"};

/// Whether a line names the columns, in any case or spacing; names of further columns, which are not read, may follow.
bool namesTheColumns(std::string_view line) {
    const std::vector<std::string_view> words = splitAtAny(line, " \t\r");
    const auto sameWord = [](std::string_view name, std::string_view word) {
        return std::ranges::equal(word, name, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    return words.size() >= std::size(kColumnNames) &&
           std::equal(std::begin(kColumnNames), std::end(kColumnNames), words.begin(), sameWord);
}

bool isWholeNumber(std::string_view field) {
    if (field.starts_with('-')) field.remove_prefix(1);
    return !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Whether a row has every field, and numbers where they belong.
bool isWhole(const std::vector<std::string_view>& fields) {
    if (fields.size() < ColumnCount) return false;
    constexpr Column kNumbers[] = {Id, ModeMask, Rarity, BaseValue, LevelStep, ExtraValue};
    return std::ranges::all_of(kNumbers, [&](Column number) { return isWholeNumber(fields[number]); });
}

/// The modes that a card can be dealt for.
constexpr int kKnownModes = digitOf(LevelMode::Runner) | digitOf(LevelMode::Maze) | digitOf(LevelMode::Match3);

CardDetails parseRow(std::string_view line, bool& whole) {
    std::vector<std::string_view> fields = splitAtAny(line, "\t\r");
    if (line.starts_with('\t')) fields.insert(fields.begin(), "");
    whole = isWhole(fields);
    fields.resize(ColumnCount);
    return {.id = leadingNumber(fields[Id]),
            .modeMask = leadingNumber(fields[ModeMask]),
            .rarity = leadingNumber(fields[Rarity]),
            .baseValue = leadingNumber(fields[BaseValue]),
            .levelStep = leadingNumber(fields[LevelStep]),
            .extraValue = leadingNumber(fields[ExtraValue]),
            .nameText = std::string(fields[Name]),
            .iconName = std::string(fields[Icon])};
}

/// Reads the rows, keeping count of the file's lines so that a fault can be found.
class TableReader {
public:
    TableReader(std::string& fault, int linesBefore) : fault_(fault), lineNumber_(linesBefore) {}

    void read(std::string_view line) {
        ++lineNumber_;
        if (line.empty()) return;
        bool whole = false;
        CardDetails row = parseRow(line, whole);
        if (!whole) note("lacks a field or a number");
        if (row.id < 1) return;
        // Such a row is left out whole, as a row for another mode would be.
        if ((row.modeMask & ~kKnownModes) != 0) return note("names a mode that no card is dealt for");
        if (!ids_.insert(row.id).second) return note(formatText("repeats card %d, which keeps its first row", row.id));
        if ((row.modeMask & digitOf(LevelMode::Maze)) == 0) return;
        if (row.rarity < kCommonestRarity) {
            note(formatText("has a rarity below %d, and is dealt as that", kCommonestRarity));
            row.rarity = kCommonestRarity;
        }
        table_.push_back(std::move(row));
    }

    std::vector<CardDetails> table() && { return std::move(table_); }

private:
    /// Every bad row is named, in one report for the file.
    void note(const std::string& what) {
        if (!fault_.empty()) fault_ += "; ";
        fault_ += formatText("line %d %s", lineNumber_, what);
    }

    std::string& fault_;
    int lineNumber_;
    std::set<int> ids_;
    std::vector<CardDetails> table_;
};

}  // namespace

int CardDetails::power() const {
    // Powers are per cents, seconds and counts. The bound keeps a damaged table from overflowing the rules.
    constexpr std::int64_t kLargest = 10'000;
    return static_cast<int>(std::clamp(baseValue + levelStep * (std::int64_t{level} - 1), -kLargest, kLargest));
}

std::vector<CardDetails> parseCardTable(std::string_view file, std::string& fault) {
    fault.clear();
    std::string_view rows = withoutLastByte(file);
    const size_t headerEnd = rows.find('\n');
    const bool hasHeader = namesTheColumns(rows.substr(0, headerEnd));
    if (rows.empty() || (hasHeader && headerEnd == std::string_view::npos)) {
        fault = "it has no rows";
        return {};
    }
    if (hasHeader) {
        rows.remove_prefix(headerEnd + 1);
    } else {
        // Skipping a first line that is a card would lose the card.
        fault = "it has no header naming the columns, so line 1 is read as a card";
    }

    TableReader reader(fault, hasHeader ? 1 : 0);
    for (;;) {
        const size_t end = rows.find('\n');
        reader.read(rows.substr(0, end));
        if (end == std::string_view::npos) break;
        rows.remove_prefix(end + 1);
    }
    // Every row ends its line, so a file that does not was cut short.
    if (fault.empty() && !file.ends_with('\n')) fault = "it ends in the middle of a row";
    return std::move(reader).table();
}

}  // namespace mippo
