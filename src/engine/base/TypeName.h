#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A C++ type's name without its namespaces, for error texts.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
