/*
 * Gives the script tests a class whose members cover numbers, text, enums, containers, nested
 * objects and callbacks. The two Describe functions tell the bridge which members scripts and
 * stored data see.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"

namespace test {

/// A shared class with a member of every kind that the bridge knows.
struct Bag : engine::SharedObject {
    // The values have a gap, so a number cannot be mistaken for a position in the list.
    enum class Rarity { Common = 1, Epic = 4 };

    struct Slot {
        static void Describe(engine::TypeBuilder<Slot>& type);

        std::string item;
        // Holds at most 127; StoredTest uses 128 as the first value out of range.
        std::int8_t count = 1;
    };

    static void Describe(engine::TypeBuilder<Bag>& type);

    static inline int s_Capacity = 8;

    std::int64_t gold = 0;
    std::optional<std::string> label;
    Rarity rarity = Rarity::Common;
    std::vector<int> codes;
    std::vector<Slot> slots;
    std::map<std::string, int> prices;
    std::shared_ptr<Bag> inner;
    engine::Callback<int(int amount)> onChange;
};

struct Pouch : Bag {};

}  // namespace test
