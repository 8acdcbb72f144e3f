#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

/// The smallest run of elements that covers every change since the last upload.
struct DirtyRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool IsEmpty() const { return begin == end; }
    std::size_t Size() const { return end - begin; }

    void Add(std::size_t first, std::size_t count) {
        begin = IsEmpty() ? first : std::min(begin, first);
        end = std::max(end, first + count);
    }
};

}  // namespace engine
