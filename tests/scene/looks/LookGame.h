#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/script/Describable.h"

namespace test {

/// A game with the sample's layers, whose assets a script gives or that takes folders of the
/// sample's assets as they are.
struct LookGame {
    static void Describe(engine::TypeBuilder<LookGame>& type);

    static void Install(const std::map<std::string, std::string>& assets);
    /// Folders of sample/assets/, each its own bundle as in the sample.
    static void InstallSampleFolders(const std::vector<std::string>& folders);
};

}  // namespace test
