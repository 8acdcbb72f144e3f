#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world/SceneNode.h"

namespace engine {
class TrailRenderer;
}

namespace xgame {

class XAvatarPart;
class XEffectVisible;
namespace XGame::Fight {
class ETQualityAgent;
}

/// The companion effects of an avatar part: glows, particles and trails made as a template of
/// their own, named after the part's instance, whose children go onto the bones they name. They
/// are pooled by name, and shown as the avatar's bone-effect quality allows.
///
/// A load carries a request number, so that of companions asked for while others load, only the
/// latest is placed.
class AvatarBoneEffects {
public:
    static constexpr const char* kSuffix = "_BoneEffs.preset";
    static constexpr const char* kChildSuffix = "_boneeff";

    /// Loads the companion of the instance named `objName`, unless it is the one in use. False
    /// when the asset service does not list that companion.
    bool Load(XAvatarPart& part, const std::string& objName);
    /// Loads a companion if none is in place, or fits the one in place to the quality level.
    void QualityUpdate(XAvatarPart& part);
    /// Puts the children on the bones they name, else on the part's skeleton or mesh root.
    void Attach(XAvatarPart& part);
    /// Gathers the children under the root again, and parks it.
    void Clear();
    void ShowTrails(bool visible) const;
    /// The part's instances change: what the asset service lists is asked again.
    void ForgetCompanions();
    /// Whether a quality change between two visible qualities has nothing to do here: no
    /// companion is in place or on its way, and the instances are known to have none.
    bool IsIdle(const engine::Ref<engine::SceneNode>& skeleton,
                const engine::Ref<engine::SceneNode>& mesh) const;

    const engine::Ref<engine::Transform>& GetRoot() const { return m_Root; }

private:
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    /// The companion names of the last two instance names asked about: the skeleton's and the
    /// mesh's.
    struct Companion {
        std::string source;
        std::string name;
    };

    /// The companion template of an instance of that name.
    Companion& CompanionOf(const std::string& objName);
    /// Loads the companion of the instance, unless the asset service was found not to list it.
    void LoadFor(XAvatarPart& part, const engine::Ref<engine::SceneNode>& instance);
    /// Loads the companion's template; it is placed unless request `request` is outdated by then.
    void LoadTemplate(XAvatarPart& part, const std::string& name, unsigned request);
    void Complete(XAvatarPart& part, const engine::Ref<engine::SceneNode>& root);
    /// Whether the avatar's entity type and `partHadEffect` let this part carry effects.
    static bool IsAllowed(const XAvatarPart& part);
    /// The avatar effect rule on the root, with the particles.
    void ApplyQuality(const XAvatarPart& part);

    std::string m_AssetName;
    engine::Ref<engine::Transform> m_Root;
    /// Of the root, found once: quality changes ask for them again and again.
    engine::Ref<XEffectVisible> m_RootEffectTiers;
    engine::Ref<XGame::Fight::ETQualityAgent> m_RootAgent;
    std::optional<Transforms> m_Children;
    std::vector<engine::Ref<engine::TrailRenderer>> m_Trails;
    unsigned m_Request = 0;
    Companion m_Companions[2];
    int m_OlderCompanion = 0;
    /// The part's instances whose companions the asset service does not list, until they change:
    /// quality changes would ask for them again and again.
    engine::Ref<engine::SceneNode> m_Unlisted[2];
    int m_OlderUnlisted = 0;
};

}  // namespace xgame
