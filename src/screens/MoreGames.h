#pragma once

#include <vector>

#include "services/items/ItemRecord.h"
#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// A list of the maker's other games; a tap on one opens its page.
class MoreGames : public GenericAlert {
public:
    static Ref<MoreGames> createMoreGames() { return make<MoreGames>(); }
    MoreGames();

    static void openGame(const ItemRecord& record);

    std::vector<ItemRecord> records;

private:
    void addEntry(const ItemRecord& record, Vec2 place);
};

}  // namespace mippo
