#pragma once

namespace engine {

// All that a header needs to declare `Describe`, or a folder's function that registers its types.
template <class T>
class TypeBuilder;
class TypeRegistry;

/// One name of an enumeration as scripts and templates see it. An enumeration lists its names
/// once, beside itself, for its folder's registration to pass on:
///
///     enum class ListLayout { Horizontal, Vertical };
///     static constexpr engine::Enumerator<ListLayout> kListLayoutNames[] = {
///         {"Horizontal", ListLayout::Horizontal}, {"Vertical", ListLayout::Vertical}};
template <class E>
struct Enumerator {
    const char* name;
    E value;
};

}  // namespace engine
