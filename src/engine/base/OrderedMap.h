#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace engine {

/// Lets a map keyed by `std::string` be searched with a view.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash map that is walked in insertion order. Any change invalidates iterators and references,
/// erasing takes linear time, and a value is changed through `iterator.value()` or `operator[]`.
template <class Key, class Value,
          class Hash =
              std::conditional_t<std::is_same_v<Key, std::string>, TextHash, std::hash<Key>>>
using OrderedMap =
    tsl::ordered_map<Key, Value, Hash, std::equal_to<>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;

}  // namespace engine
