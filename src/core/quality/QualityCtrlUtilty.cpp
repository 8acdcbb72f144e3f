/*
 * Applies a quality level to the local player's effects, to cut-scene effects and to the parts of
 * an avatar. Each path sets the owner on XEffectVisible and ETQualityAgent before asking them to
 * update, because the agent reads its fields during ShowByQuality. The first two take the level
 * from QualityManager; the avatar path works it out from the avatar, the part and the device's
 * memory. The script overload for avatars checks the type, the next one finds the XEffectVisible,
 * and the last does the work.
 */
#include "core/quality/QualityCtrlUtilty.h"

#include <stdexcept>

#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityManager.h"
#include "core/quality/XEffectVisible.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using engine::SceneNode;
using XGame::Fight::ETQualityAgent;

// Passed on as the agent's belongType, this also lifts its particle limits and switches on all the
// children it holds.
constexpr int kShowsAll = -1;
// To the agent this is neither -1 nor 0, so it uses the shares for another's effect.
constexpr int kHidesAll = -2;
constexpr int kLocalPlayer = 0;
constexpr int kOtherPlayer = 2;
constexpr int kMountPart = 0;
constexpr int kBodyPart = 1;

// Looks at direct children only and returns the first whose name matches exactly, or null.
SceneNode* FindChild(SceneNode& parent, std::string_view name) {
    engine::Transform& transform = parent.GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        SceneNode& child = transform.GetChild(i).GetNode();
        if (child.GetName() == name) return &child;
    }
    return nullptr;
}

}  // namespace

void QualityCtrlUtilty::Describe(engine::TypeBuilder<QualityCtrlUtilty>& type) {
    using U = QualityCtrlUtilty;
    // The cast further down picks one overload of AvatarEffectQualityCtrl, whose name alone would
    // be ambiguous.
    type.Function<&U::MyEffectCtrl>("MyEffectCtrl(obj)")
        .Function<&U::CGEffectQualityCtrl>("CGEffectQualityCtrl(cgObj)")
        .Function<static_cast<void (*)(const engine::Object&, int, SceneNode*, bool)>(
            &U::AvatarEffectQualityCtrl)>(
            "AvatarEffectQualityCtrl(xAvatar, partType, targetobj, ctrlParticle)", true);
}

void QualityCtrlUtilty::MyEffectCtrl(SceneNode& obj) {
    const int level = QualityManager::GetCurrentLevelInt();
    if (auto* visible = obj.GetComponentInChildren<XEffectVisible>()) {
        visible->entityType = kLocalPlayer;
        visible->UpdateQuality(level);
    }
    auto& agent = obj.GetOrAddComponent<ETQualityAgent>();
    agent.belongType = kLocalPlayer;
    // Not forced, so repeating the call at an unchanged level costs the agent nothing.
    agent.ShowByQuality(level, false);
}

void QualityCtrlUtilty::CGEffectQualityCtrl(SceneNode& cgObj) {
    SceneNode* effect = FindChild(cgObj, "eff");
    if (!effect) effect = FindChild(cgObj, "effect");
    if (!effect) return;
    const int level = QualityManager::GetCurrentLevelInt();
    if (auto* visible = effect->GetComponentInChildren<XEffectVisible>(true)) {
        visible->entityType = kLocalPlayer;
        visible->UpdateQuality(level);
    }
    auto& agent = effect->GetOrAddComponent<ETQualityAgent>();
    agent.isCgStory = true;
    agent.belongType = kLocalPlayer;
    // Forced, because an agent that has already applied this level would otherwise return before
    // using the fields just set.
    agent.ShowByQuality(level, true);
}

void QualityCtrlUtilty::AvatarEffectQualityCtrl(const QualityAvatar& xAvatar, int partType,
                                                SceneNode* targetobj, bool ctrlParticle) {
    if (!targetobj) return;
    AvatarEffectQualityCtrl(xAvatar, partType, targetobj,
                            targetobj->GetComponentInChildren<XEffectVisible>(true), nullptr,
                            ctrlParticle);
}

// Returns the agent it used, which a caller can hand back next time to spare the lookup. The
// result is null without a target, or for an interface avatar whose node has no agent.
ETQualityAgent* QualityCtrlUtilty::AvatarEffectQualityCtrl(const QualityAvatar& xAvatar,
                                                           int partType, SceneNode* targetobj,
                                                           XEffectVisible* visible,
                                                           ETQualityAgent* agent,
                                                           bool ctrlParticle) {
    if (!targetobj) return nullptr;
    const bool isUI = xAvatar.IsUIAvatar();
    // An avatar setting of 0 counts as 1.
    const int bone = xAvatar.GetBoneEffectQuality() == 0 ? 1 : xAvatar.GetBoneEffectQuality();
    int entityType = kShowsAll;
    int level = 1;
    if (!isUI) {
        entityType = xAvatar.GetEntityType();
        if (entityType == kLocalPlayer) level = bone;
        // Another player's effects run one level below the setting but not under 1: 3 gives 2, and
        // both 2 and 1 give 1.
        if (entityType == kOtherPlayer && bone >= 2) level = bone - 1;
    }
    // Replaces whatever was chosen above, for interface avatars too. It has to precede the check
    // for small parts, which then applies to the lowered level.
    if (engine::Device::Get().memorySize <= kLowMemoryMegabytes) {
        entityType = 1;
        level = 1;
    }
    // Small parts of players' avatars show no effects at the lower levels.
    if (!isUI && (entityType == 0 || entityType == 1) && level <= 2 && partType != kMountPart &&
        partType != kBodyPart) {
        // For the local player, a part numbered 2 is hidden at level 2 and shown at level 3.
        entityType = kHidesAll;
    }

    // Comes before the agent's first ShowByQuality, which collects only children that are active
    // at that moment.
    if (ctrlParticle) targetobj->SetActive(true);
    if (visible) {
        visible->entityType = entityType;
        visible->UpdateAvatarQuality(level);
    } else if (!ctrlParticle) {
        return agent;
    }
    // The caller's agent is preferred, then one already on the node; a new one is added only
    // outside the interface.
    if (!agent) agent = targetobj->GetComponent<ETQualityAgent>();
    if (!agent && !isUI) agent = &targetobj->AddComponent<ETQualityAgent>();
    if (!agent) return nullptr;
    agent->belongType = entityType;
    // The agent's scale sits one higher: level 1 becomes 2, which shows "_low" but not "_mid"
    // children and takes the low share, and level 2 becomes 3, which takes the normal share.
    // Forced, since the owner may have changed while the level did not.
    agent->ShowByQuality(level + 1, true);
    return agent;
}

void QualityCtrlUtilty::AvatarEffectQualityCtrl(const engine::Object& xAvatar, int partType,
                                                SceneNode* targetobj, bool ctrlParticle) {
    // Scripts pass a plain engine::Object. Casting the pointer yields null for another type, which
    // is turned into an exception even when there is no target.
    const auto* avatar = dynamic_cast<const QualityAvatar*>(&xAvatar);
    if (!avatar) throw std::invalid_argument("xAvatar is not an avatar");
    AvatarEffectQualityCtrl(*avatar, partType, targetobj, ctrlParticle);
}

}  // namespace xgame
