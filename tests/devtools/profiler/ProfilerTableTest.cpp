#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/profiler/ProfilerTable.h"

namespace {

using xgame::ProfilerTable;

/// A row whose key may be gone, as a row of a destroyed object's is.
using Row = std::optional<int>;

ProfilerTable<Row>::Key KeyOf(const Row& row, int) {
    if (!row) return {};
    return static_cast<double>(*row);
}

// Rows without a key go last, so the comparison stays a strict weak order and a sort of many
// rows, some without keys, neither reads out of bounds nor scatters the keyed rows.
TEST(ProfilerTable, SortsKeysLargestFirstAndRowsWithoutKeysLast) {
    ProfilerTable<Row> table(KeyOf);
    std::vector<int> keys;
    for (int i = 0; i < 200; ++i) {
        table.rows.push_back(i % 3 == 0 ? std::nullopt : Row((i * 37) % 101));
        if (i % 3 != 0) keys.push_back((i * 37) % 101);
    }
    table.Show();
    std::ranges::sort(keys, std::greater<>());
    std::vector<int> shown;
    for (const Row& row : table.rows) {
        if (row)
            shown.push_back(*row);
        else
            break;
    }
    EXPECT_EQ(shown, keys);
    EXPECT_EQ(std::count(table.rows.begin(), table.rows.end(), std::nullopt),
              200 - std::ssize(keys));
    EXPECT_EQ(table.At(200), nullptr);
    EXPECT_EQ(table.At(-1), nullptr);
}

}  // namespace
