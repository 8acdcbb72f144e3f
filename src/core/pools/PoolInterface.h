#pragma once

#include <string>
#include <vector>

namespace xgame {

/// The read-only face of an object pool, for the profiler.
class PoolInterface {
public:
    virtual int GetCountActive() const = 0;
    virtual int GetCountInactive() const = 0;
    /// The name of the pooled type.
    virtual std::string GetObjectType() const = 0;
    /// The type name of each stored object.
    virtual std::vector<std::string> GetCollection() const = 0;

protected:
    ~PoolInterface() = default;
};

}  // namespace xgame
