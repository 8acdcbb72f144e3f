#pragma once

#include <stdexcept>

namespace engine {

/// An error raised in Lua. Its text ends with the Lua traceback.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
