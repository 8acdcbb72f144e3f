#pragma once

#include "engine/canvas/effects/Shadow.h"

namespace engine {

/// A shadow towards each of the four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexBuilder& mesh) override;
};

}  // namespace engine
