#pragma once

#include <string>
#include <string_view>

#include <tiny_gltf.h>

#include "engine/base/FunctionRef.h"

namespace engine {

/// Gives the bytes of a file that a model names beside itself, or throws.
using SideFileReader = FunctionRef<std::string(const std::string& name)>;

/// Reads glTF 2.0, as text or binary, into the library's model. Pictures are left undecoded: a
/// model's materials are files of their own. Throws with the reader's messages.
tinygltf::Model ParseGltf(std::string_view bytes, SideFileReader readSideFile);

}  // namespace engine
