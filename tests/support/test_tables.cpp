/*
 * Writes the default items first, so the given capacity text stands.
 */
#include "test_tables.h"

TMemoryItemTable DefaultTable(const std::string& capacity) {
    TMemoryItemTable table;
    WriteDefaultItems(table);
    table.SetCapacityText(capacity);
    return table;
}
