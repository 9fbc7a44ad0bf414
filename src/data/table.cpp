/*
 * Gathers pointers to a table's records with their numeric keys; the table must outlive them.
 */
#include "data/table.h"

namespace tavorin {

std::vector<std::pair<int, const Json*>> keyedRecords(const Json& table) {
    std::vector<std::pair<int, const Json*>> records;
    int position = 0;
    for (const Json& record : table.elements()) records.emplace_back(++position, &record);
    for (const auto& [key, record] : table.members()) records.emplace_back(Json(key).asInteger(), &record);
    // Table::find searches by halves, so keys must ascend.
    std::ranges::stable_sort(records, {}, [](const auto& record) { return record.first; });
    return records;
}

}  // namespace tavorin
