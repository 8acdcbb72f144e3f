#pragma once

#include "engine/script/Stored.h"

namespace engine {

/// A value in the notation of templates. Throws for a mistake.
template <class T>
T ReadValue(const Json& json) {
    T value{};
    Store<T>::Read(value, json, {.strict = true});
    return value;
}

}  // namespace engine
