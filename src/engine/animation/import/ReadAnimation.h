#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/content/Mistakes.h"

namespace engine {

/// The value that a text stands for in a small table of names, or an error listing the names.
template <class T, std::size_t N>
T ReadNamed(const Json& json, const std::pair<const char*, T> (&names)[N]) {
    const std::string& text = json.AsText();
    for (const auto& [name, value] : names) {
        if (text == name) return value;
    }
    std::string known;
    for (const auto& [name, value] : names) known.append(known.empty() ? "" : ", ").append(name);
    throw std::invalid_argument(Format("'{0}' is none of {1}", text, known));
}

/// Finite numbers of a sane size.
std::vector<float> ReadNumbers(const Json& json);
WrapMode ReadWrapMode(const Json& json);

/// Runs `read` at each item of a list, naming the place by its index.
template <class Read>
void ForEachItem(Mistakes& mistakes, const Json& list, Read read) {
    const Json::Array& items = list.AsArray();
    for (std::size_t i = 0; i < items.size(); ++i) {
        mistakes.At(Format("{0}", i), [&] { read(items[i]); });
    }
}

}  // namespace engine
