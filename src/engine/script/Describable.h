#pragma once

namespace engine {

// All that a header needs to declare `Describe`, or a folder's function that registers its types.
template <class T>
class TypeBuilder;
class TypeRegistry;

}  // namespace engine
