#pragma once

#include <map>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/world/SceneNode.h"

// Content without a game folder. The test's folder must have registered the content types.
namespace test {

/// Bytes by file name.
using Files = std::map<std::string, std::string>;

/// The bytes of a bundle that holds the files.
std::string PackFiles(const Files& files);

/// Opens the files as a bundle, named "test", whose assets templates can then refer to.
engine::Ref<engine::Bundle> OpenFiles(const Files& files);

/// The same for the files below a folder, each under its file name.
engine::Ref<engine::Bundle> OpenFolder(const std::string& folder);

/// A live copy of the template that `json` describes, with the root's own name or else "test".
/// Throws, with a line for each mistake, when it is bad.
engine::Ref<engine::SceneNode> Instantiate(const std::string& json,
                                           engine::Transform* parent = nullptr);

}  // namespace test
