/*
 * Reads an item's fields from a map of texts, converting numbers on the way in and out.
 */
#include "services/items/ItemRecord.h"

#include "services/text/Format.h"

namespace mippo {

std::string ItemRecord::text(const std::string& key) const {
    // Looked up with find(), since `[]` would add the missing key.
    const auto found = find(key);
    return found == end() ? std::string() : found->second;
}

int ItemRecord::number(const std::string& key) const { return leadingNumber(text(key)); }

void ItemRecord::setNumber(const std::string& key, int value) { (*this)[key] = std::to_string(value); }

ItemType ItemRecord::type() const { return ItemType{number(item::kType)}; }

}  // namespace mippo
