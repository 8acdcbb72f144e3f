#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame {

/// One authored node of an effect's quality tier, and where it stood before it was first hidden.
struct VSTransform {
    static void Describe(engine::TypeBuilder<VSTransform>& type);

    engine::Ref<engine::Transform> transform;
    /// Hidden at every level, unless every tier is shown.
    bool hideScene = false;
    /// Recorded on the first hide, with the local placement below; kept afterwards.
    engine::Ref<engine::Transform> parent;
    int iHideLv = -1;
    engine::Vector3 localPosition;
    engine::Vector3 localScale;
    engine::Quaternion localRotation;
};

/// Shows the tiers of an effect's nodes that a quality level affords. Hidden nodes wait under an
/// inactive child "disable_temp", and come back where they were when the level rises.
class XEffectVisible : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XEffectVisible>& type);

    /// Shigh nodes above 4, High above 3, Middle above 2, Low above 1, SLow always. Nothing
    /// happens when the level is the last one applied.
    void UpdateQuality(int level);
    /// The avatars' scale, 0 to 3: Shigh and High above 2, Middle above 1, Low above 0, SLow
    /// always. Applies each time.
    void UpdateAvatarQuality(int level);
    /// Shows or hides one tier, as `entityType` and each node's `hideScene` allow.
    void VisibleNodes(std::vector<VSTransform>& nodes, bool visible, int level);

    std::vector<VSTransform> shighNodes;
    std::vector<VSTransform> highNodes;
    std::vector<VSTransform> middleNodes;
    std::vector<VSTransform> lowNodes;
    std::vector<VSTransform> slowNodes;
    /// Set by the caller before each update: -1 shows every node, -2 hides every node, and any
    /// other value applies the tiers and `hideScene`.
    int entityType = -1;
    int curQuaLevel = -1;

private:
    void ApplyTiers(int level, const bool (&visible)[5]);
    void Show(VSTransform& entry);
    void Hide(VSTransform& entry, int level);
    engine::Transform& Holder();

    engine::Ref<engine::Transform> m_DisableNods;
};

}  // namespace xgame
