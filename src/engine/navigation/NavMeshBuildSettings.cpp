/*
 * Exposes the bake settings as stored fields and checks that each lies in its range, stopping at
 * the first that does not.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

// Both ends are allowed. The test is written as a negated "in range" because a NaN fails each
// comparison and so is refused too.
void CheckRange(float value, float min, float max, const char* name) {
    if (!(value >= min && value <= max)) {
        throw std::invalid_argument(std::string(name) + " must be from " + std::to_string(min) +
                                    " to " + std::to_string(max));
    }
}

}  // namespace

void NavMeshBuildSettings::Describe(TypeBuilder<NavMeshBuildSettings>& type) {
    type.StoredField<&NavMeshBuildSettings::agentRadius>("agentRadius")
        .StoredField<&NavMeshBuildSettings::agentHeight>("agentHeight")
        .StoredField<&NavMeshBuildSettings::agentClimb>("agentClimb")
        .StoredField<&NavMeshBuildSettings::agentSlope>("agentSlope")
        .StoredField<&NavMeshBuildSettings::cellSize>("cellSize")
        .StoredField<&NavMeshBuildSettings::cellHeight>("cellHeight")
        .StoredField<&NavMeshBuildSettings::tileSize>("tileSize");
}

void NavMeshBuildSettings::Check() const {
    CheckRange(cellSize, 0.05f, 10, "cellSize");
    CheckRange(cellHeight, 0.02f, 10, "cellHeight");
    CheckRange(agentRadius, 0, 100, "agentRadius");
    // The walker must be at least one cell high. The cell height is checked above, so by now it is
    // a sound lower limit, and a NaN there has already thrown.
    CheckRange(agentHeight, cellHeight, 100, "agentHeight");
    CheckRange(agentClimb, 0, 100, "agentClimb");
    CheckRange(agentSlope, 0, 90, "agentSlope");
    CheckRange(static_cast<float>(tileSize), 16, 1024, "tileSize");
}

}  // namespace engine
