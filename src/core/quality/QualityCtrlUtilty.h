#pragma once

#include "engine/script/Describable.h"

namespace engine {
class Object;
class SceneNode;
}  // namespace engine

namespace xgame {

class XEffectVisible;
namespace XGame::Fight {
class ETQualityAgent;
}

/// What the avatar effect rule reads of an avatar. The avatar class implements it, so that the
/// rule needs nothing of the scene code.
class QualityAvatar {
public:
    /// An avatar of the interface rather than of the scene.
    virtual bool IsUIAvatar() const = 0;
    /// 0 the local player, 2 another player, others the game's.
    virtual int GetEntityType() const = 0;
    /// None 0, Low 1, Mid 2, Hih 3.
    virtual int GetBoneEffectQuality() const = 0;

protected:
    ~QualityAvatar() = default;
};

/// Puts the quality level into effects: those of templates, of cut-scenes and of avatar parts.
class QualityCtrlUtilty {
public:
    /// Devices with this much memory or less show avatar effects at the lowest level.
    static constexpr int kLowMemoryMegabytes = 1024;

    static void Describe(engine::TypeBuilder<QualityCtrlUtilty>& type);

    /// An effect loaded from a template, as the local player's own, at the current level.
    static void MyEffectCtrl(engine::SceneNode& obj);
    /// The effect child ("eff", or else "effect") of a cut-scene object, forced to the current
    /// level; nothing without one.
    static void CGEffectQualityCtrl(engine::SceneNode& cgObj);
    /// The effects of one part of an avatar, by its bone-effect quality and whose avatar it is.
    /// Activates the target unless `ctrlParticle` is false; nothing without a target.
    static void AvatarEffectQualityCtrl(const QualityAvatar& xAvatar, int partType,
                                        engine::SceneNode* targetobj, bool ctrlParticle = true);
    /// The same with what an avatar keeps of the target: its effect tiers, null when it has none,
    /// and its quality agent, null when not known yet, so that it looks neither up at every change
    /// of the level. Returns the agent, null when the rule left the target without one.
    static XGame::Fight::ETQualityAgent* AvatarEffectQualityCtrl(
        const QualityAvatar& xAvatar, int partType, engine::SceneNode* targetobj,
        XEffectVisible* visible, XGame::Fight::ETQualityAgent* agent, bool ctrlParticle);
    /// The same for scripts, whose avatar is any object that is a `QualityAvatar`.
    static void AvatarEffectQualityCtrl(const engine::Object& xAvatar, int partType,
                                        engine::SceneNode* targetobj, bool ctrlParticle = true);
};

}  // namespace xgame
