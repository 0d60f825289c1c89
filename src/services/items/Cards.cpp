#include "services/items/Cards.h"

#include <algorithm>
#include <cstdint>

#include "services/LevelId.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

enum Column { Id, ModeMask, Rarity, Remark, Name, BaseValue, LevelStep, Icon, ExtraValue, ColumnCount };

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

CardDetails parseRow(std::string_view line, std::string& fault, int rowNumber) {
    std::vector<std::string_view> fields = splitAtAny(line, "\t\r");
    if (line.starts_with('\t')) fields.insert(fields.begin(), "");
    if (fault.empty() && !isWhole(fields)) fault = formatText("row %d lacks a field or a number", rowNumber);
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

}  // namespace

int CardDetails::power() const {
    // Powers are per cents, seconds and counts. The bound keeps a damaged table from overflowing the rules.
    constexpr std::int64_t kLargest = 10'000;
    return static_cast<int>(std::clamp(baseValue + levelStep * (std::int64_t{level} - 1), -kLargest, kLargest));
}

std::vector<CardDetails> parseCardTable(std::string_view file, std::string& fault) {
    fault.clear();
    const std::string_view text = withoutLastByte(file);
    const size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos) {
        fault = "it has no rows";
        return {};
    }

    std::vector<CardDetails> table;
    int rowNumber = 1;
    for (const std::string_view line : splitAtAny(text.substr(headerEnd), "\n")) {
        CardDetails row = parseRow(line, fault, ++rowNumber);
        const bool dealtInMazes = (row.modeMask & digitOf(LevelMode::Maze)) != 0;
        if (row.id >= 1 && dealtInMazes) table.push_back(std::move(row));
    }
    // Every row ends its line, so a file that does not was cut short.
    if (fault.empty() && !file.ends_with('\n')) fault = "it ends in the middle of a row";
    return table;
}

}  // namespace mippo
