#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "fight/agents/EntityAgent.h"
#include "fight/agents/EtAvatarAgent.h"
#include "fight/assets/LoadWaits.h"

namespace engine {
class AnimatorOverrideController;
class TrailRenderer;
}  // namespace engine

namespace xgame {
class AnimationClipOverrides;
}

namespace xgame::fight {
class AnimationPack;
}

namespace xgame::fight {

/// The entity's avatar agent: parts that bring their own controller and clips, the polling of
/// those loads, the entity's animation state, and parts that follow the entity round one of its
/// bones rather than staying on the body.
class EtAvatarAnimAgent : public EtAvatarAgent, public EntityAgent {
public:
    /// A part that circles the entity at the height of a bone, drifting after it, moved from the
    /// fight's late frame calls.
    struct EtFllowPart {
        /// The follower's trails, off while it jumps to a new place.
        std::vector<engine::Ref<engine::TrailRenderer>> trails;
        /// Engine time at which the trails went off; 0 while they are on.
        float immediTime = 0;
        int partType = 0;
        int fllowPartType = 0;
        std::string fllowBoneName;
        engine::Ref<engine::Transform> client;
        engine::Ref<engine::Transform> targetBone;
        /// The entity's root: the centre.
        engine::Ref<engine::Transform> targett;
        /// The centre takes the root's place every frame without easing.
        bool immediately = false;
        float rotateSpeed = 2;
        float distance = 2;
        std::string clientStateName;
        float curAngle = 0;
        engine::Vector3 centerPos;
        /// The angle step drawn while running; 0 when none is drawn.
        float randomNum = 0;
        int dirNum = 1;
        float multiple = 1;
        bool suspend = false;
        float suspendTime = 2;

        /// Takes the follower's trails, and switches them off.
        void ControlTails();
        void Update(float deltaTime, float time);

    private:
        void Follow(float deltaTime);
    };

    static void Describe(engine::TypeBuilder<EtAvatarAnimAgent>& type);

    /// An agent with slot 1 made and shown.
    static std::shared_ptr<EtAvatarAnimAgent> Create(FightContextPtr fight,
                                                     const engine::Ref<engine::Transform>& parent,
                                                     int entityType);
    EtAvatarAnimAgent(FightContextPtr fight, const engine::Ref<engine::Transform>& parent,
                      int entityType);
    ~EtAvatarAnimAgent() override;

    /// Loads the controller `controPath`, then the clips named in `aniPstr` ("+"-separated, each
    /// replacing the base clip named after its last "_") from the pack `anims` or one by one, then
    /// the part, whose skeleton then plays them.
    void LoadAnimAndPartAsync(const std::string& controPath, const std::string& anims,
                              const std::string& aniPstr, int type, const Name& skeleton,
                              const Name& mesh, int attachPartType, const Name& attachBoneName,
                              XGame::ActionX<> complete);
    /// Polls the pending loads, whose completions run here.
    void Update();

    /// Polls on every fifth frame only.
    void Step(const FrameTime& frame) override {
        if (frame.frame % kLoadPollFrames == 0) Update();
    }
    void OnEntityReset() override { ResetEx(); }
    void OnEntityRelease() override { Clean(); }

    bool ShowModel(int n) override;
    void SetVisible(bool visible) override;
    void RemovePart(int type) override;
    void Reset() override;

    // Follow parts.
    /// Makes part `type` circle the bone `boneName` of part `fllowPartType`; again, it only
    /// changes speed, radius and bone.
    void FollowBone(int type, int fllowPartType, const std::string& boneName, float rotateSpeed,
                    float distance);
    void SuspendFollow(int type, bool stop, float seconds);
    /// Puts every follower's centre at the entity at once, its trails off for a second.
    void ImmediateFollow();
    /// Takes each follower out of the avatar into the fight's follow container.
    void CheckFollow();

    const engine::Ref<AnimationPack>& GetAnimAspack() const { return m_AnimAspack; }
    int GetLaterFrameid() const { return m_LaterFrameid; }
    std::size_t GetPendingLoads() const { return m_TotalLoader.Size(); }
    int GetFollowCount() const { return m_FollowBoneParts ? int(m_FollowBoneParts->size()) : 0; }

    /// The entity's animation state.
    std::string stateName;

private:
    struct AnimLoad;
    using Load = std::shared_ptr<AnimLoad>;

    void OnController(const Load& load, const MapftLoadWait::Loader& loader);
    void OnPack(const Load& load, const MapftLoadWait::Loader& loader);
    void LoadNextClip(const Load& load);
    void LoadPart(const Load& load);
    void OnPart(const Load& load);

    void LateUpdate(float deltaTime, float time);
    void RemoveFollows();
    void RemoveLateFrame();
    std::weak_ptr<EtAvatarAnimAgent> Weak() {
        return std::static_pointer_cast<EtAvatarAnimAgent>(engine::Share(*this));
    }

    std::optional<engine::OrderedMap<int, std::shared_ptr<EtFllowPart>>> m_FollowBoneParts;
    int m_LaterFrameid = 0;
    LoadWaits m_TotalLoader;
    engine::Ref<AnimationPack> m_AnimAspack;
};

}  // namespace xgame::fight
