#pragma once

#include "core/quality/QualityCtrlUtilty.h"
#include "engine/world/Component.h"

namespace test {

/// An avatar as the quality rules see it, set from a test.
class TestAvatar : public engine::Component, public xgame::QualityAvatar {
public:
    static void Describe(engine::TypeBuilder<TestAvatar>& type);

    bool IsUIAvatar() const override { return isUI; }
    int GetEntityType() const override { return entityType; }
    int GetBoneEffectQuality() const override { return boneEffectQuality; }

    bool isUI = false;
    int entityType = 0;
    int boneEffectQuality = 0;
};

}  // namespace test
