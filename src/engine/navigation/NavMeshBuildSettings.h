#pragma once

#include "engine/script/Describable.h"

namespace engine {

/// How a navigation mesh is baked: the walker it is made for and the grid it is measured on.
struct NavMeshBuildSettings {
    static void Describe(TypeBuilder<NavMeshBuildSettings>& type);

    /// Throws, naming the setting, for a value that cannot be baked.
    void Check() const;

    float agentRadius = 0.5f;
    float agentHeight = 2;
    /// The highest step it walks up.
    float agentClimb = 0.4f;
    /// In degrees.
    float agentSlope = 45;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// In cells.
    int tileSize = 128;
};

}  // namespace engine
