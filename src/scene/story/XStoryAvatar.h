#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/world/Component.h"

namespace xgame {

class XStoryAvatarPart;

/// A cut-scene character: its parts are components on its own node, keyed by part type, built at
/// once from templates that are already loaded.
class XStoryAvatar : public engine::Component {
public:
    using PartRef = engine::Ref<XStoryAvatarPart>;
    using PartCallback = engine::Callback<void(PartRef part)>;
    using Parts = engine::OrderedMap<int, PartRef>;

    static void Describe(engine::TypeBuilder<XStoryAvatar>& type);

    /// An existing part of the type is returned as it is, and the instances are left alone.
    PartRef AddPart(int type, const engine::Ref<engine::SceneNode>& skeleton,
                    const engine::Ref<engine::SceneNode>& mesh, int attachPartType,
                    const std::optional<std::string>& attachBoneName);
    PartRef GetPart(int type) const;
    /// Empties every part; the part components stay.
    void Clear();

    bool IsCastShadow() const { return m_IsCastShadow; }
    void SetCastShadow(bool isCastShadow);
    bool IsUI() const { return m_IsUI; }
    void SetUI(bool isUI) { m_IsUI = isUI; }

    // Called by the parts.
    /// Parts that hang on a bone of `target` go back under the avatar while its skeleton changes.
    void OnPreSkeletionChange(const PartRef& target);
    void OnSkeletionChange(const PartRef& target);
    void OnMeshChange(const PartRef& target);

    PartCallback onSkeletonChange;
    PartCallback onMeshChange;
    PartCallback onPreSkeletionChange;

private:
    void OnDestroy() override { Clear(); }

    /// The parts other than `target`, as they are now.
    std::vector<PartRef> OtherParts(const PartRef& target) const;

    bool m_IsCastShadow = false;
    Parts m_AllParts;
    bool m_IsUI = false;
};

}  // namespace xgame
