#include "services/items/Cards.h"

#include <algorithm>
#include <cstdint>

#include "services/LevelId.h"
#include "services/text/Format.h"

namespace mippo {
namespace {

enum Column { Id, ModeMask, Rarity, Remark, Name, BaseValue, LevelStep, Icon, ExtraValue, ColumnCount };

CardDetails parseRow(std::string_view line) {
    std::vector<std::string_view> fields = splitAtAny(line, "\t\r");
    if (line.starts_with('\t')) fields.insert(fields.begin(), "");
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

std::vector<CardDetails> parseCardTable(std::string_view file) {
    const std::string_view text = withoutLastByte(file);
    const size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos) return {};

    std::vector<CardDetails> table;
    for (const std::string_view line : splitAtAny(text.substr(headerEnd), "\n")) {
        CardDetails row = parseRow(line);
        const bool dealtInMazes = (row.modeMask & digitOf(LevelMode::Maze)) != 0;
        if (row.id >= 1 && dealtInMazes) table.push_back(std::move(row));
    }
    return table;
}

}  // namespace mippo
