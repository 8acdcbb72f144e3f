#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What a developer's overview lists of the device: its properties as the system reports them,
/// and the program's memory. The properties come from the `Device` profile, and follow from its
/// platform and graphics interface where a phone's system would answer. Main thread only.
class SystemInfo {
public:
    using Row = std::pair<std::string, std::string>;

    /// The memory figures, in bytes, read anew at each call.
    struct Memory {
        /// The free store that the program's objects are made in: in use, and taken from the
        /// system.
        std::int64_t heapUsed = 0;
        std::int64_t heapSize = 0;
        /// The whole process: resident, and mapped but not resident, and mapped.
        std::int64_t allocated = 0;
        std::int64_t unusedReserved = 0;
        std::int64_t reserved = 0;
    };

    /// Names and values, in a fixed order; booleans print "True" and "False", kinds their names.
    static std::vector<Row> Rows();
    static Memory ReadMemory();
};

}  // namespace engine
