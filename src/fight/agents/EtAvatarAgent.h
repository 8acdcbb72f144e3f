#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fight/ActionX.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Transform.h"
#include "fight/frame/FightContext.h"
#include "scene/avatar/AvatarColor.h"

namespace engine {
class Animator;
}

namespace xgame {
class XAvatar;
class XAvatarPart;
}  // namespace xgame

namespace xgame::fight {

using XGame::ActionX;

/// An entity's body: model slots below the entity's avatar node, each a pooled node carrying an
/// `XAvatar`, one of them shown. It loads parts on the shown avatar for scripts, reports their
/// events back, and hands looks on to it.
///
/// A script may keep the agent after `Clean`; it then does nothing, and reads give null.
class EtAvatarAgent : public engine::SharedObject {
public:
    using Name = std::optional<std::string>;
    using PartPtr = std::shared_ptr<XAvatarPart>;

    static constexpr const char* kSlotPoolName = "avatarO";
    static constexpr const char* kYinYangShader = "X_Shader/C_Charactar/YinYang";
    /// More model slots than an entity could use: asking for a higher one is a script's mistake.
    static constexpr int kMaxSlots = 16;

    static void Describe(engine::TypeBuilder<EtAvatarAgent>& type);

    /// An agent with slot 1 made and shown.
    static std::shared_ptr<EtAvatarAgent> Create(FightContextPtr fight,
                                                 const engine::Ref<engine::Transform>& parent,
                                                 int entityType);
    /// Has no slot until `ShowModel`: slots hook their avatar's events to an agent already
    /// shared.
    EtAvatarAgent(FightContextPtr fight, const engine::Ref<engine::Transform>& parent,
                  int entityType);
    ~EtAvatarAgent() override;

    // Slots, placement and visibility.
    /// Shows slot `n`, making the slots up to it, and clears the parts of the others; false when
    /// it is shown already. Below 1 hides and clears every slot; above `kMaxSlots` is an error.
    virtual bool ShowModel(int n);
    virtual void SetVisible(bool visible);
    void SetLocalScale(float x, float y, float z);
    void SetLocalPosition(float x, float y, float z);
    int GetEntityType() const { return m_EntityType; }
    /// 0, the local player, also makes slot 1's avatar the main one.
    void SetEntityType(int type);
    const std::optional<std::vector<int>>& GetPartHadEffect() const { return m_PartHadEffect; }
    void SetPartHadEffect(const std::optional<std::vector<int>>& types);
    void SetAvatarMaterialQualtiyAuto(bool automatic);
    const engine::Ref<XAvatar>& GetCurAvatar() const { return m_CurAvatar; }
    engine::Ref<engine::Transform> GetCurAvatarTransfrom() const;

    // Parts.
    /// Loads the part; `skeletoncomplete` runs once it is in place, unless the agent is reset
    /// before.
    void LoadPartAsyncLua(int type, const Name& skeleton, const Name& mesh, int attachPartType,
                          const Name& attachBoneName, ActionX<> skeletoncomplete);
    /// The same, with the completion called whatever happens to the agent meanwhile; it waits on
    /// the part's load. A request for what already loads for that part, with a completion waiting
    /// on it, runs nothing more.
    void LoadPartAsync(int type, const Name& skeleton, const Name& mesh, int attachPartType,
                       const Name& attachBoneName, ActionX<> complete);
    /// Whether the part's skeleton or mesh in place was loaded from `name`.
    bool HadPart(int type, const Name& name) const;
    bool DonePart(int type) const;
    PartPtr GetPart(int type) const;
    engine::Ref<engine::Transform> GetPartTransform(int type) const;
    engine::Ref<engine::Transform> GetPartSkeleteon(int type) const;
    engine::Ref<engine::Animator> GetPartAnimator(int type) const;
    engine::Ref<engine::Transform> GetBone(int type, const std::string& boneName) const;
    virtual void RemovePart(int type);
    /// The scale holds relative to the fight's entity root, whatever the entity's own scale.
    void SetPartScale(int type, float x, float y, float z);
    /// x, with y and z after it; zeros without the part.
    float GetPartScale(int type, float& y, float& z) const;
    void UpdateBones();

    // Looks, handed to the shown avatar.
    void AphlaOne(float power);
    void AphlaTwo(engine::Color color);
    void AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                    float rimPower, float aplhaRimPower, float allPower, float innerAlphaBase);
    void AplhaExit();
    void UpdateAvatarColor(const AvatarColor& color);
    void SetCustomLight(bool enabled, engine::Vector3 direction, engine::Color color);
    bool IsCastShadow() const;
    void SetCastShadow(bool cast);
    void UpdateBoneEffQuality();
    bool IsXray() const;
    void SetXray(bool xray);
    void SetReplacementShader(const std::string& shaderName);
    void SetYinYang(bool on);

    /// Completions of loads begun before are not delivered to scripts, until a script loads
    /// again.
    void ResetEx() { m_IsResetEx = true; }
    /// Drops the completions and the script events, and gives every slot back to the pool.
    virtual void Reset();
    /// The final release.
    void Clean();

    bool IsResetEx() const { return m_IsResetEx; }
    int GetModelType() const { return m_ModelType; }
    int GetSlotCount() const { return static_cast<int>(m_Avatars.size()); }
    bool IsVisible() const { return m_BVisible; }
    const engine::Ref<engine::Transform>& GetParent() const { return m_Parent; }

    ActionX<int> onPreSkeletonChange;
    ActionX<int> onMeshChanged;
    /// Used in log texts.
    std::string entityName;
    /// Kept for scripts.
    std::string combineId;

protected:
    /// The transform that carries the part's animation: its skeleton, else its mesh.
    static engine::Ref<engine::Transform> AnimatedTransform(const XAvatarPart& part);

    bool m_IsResetEx = false;
    FightContextPtr m_Fight;

private:
    engine::Ref<XAvatar> MakeSlot(int number);
    void Hook(XAvatar& avatar);
    void Unhook(XAvatar& avatar);
    /// Whether the piece that a request would wait for already loads under that name, and a
    /// completion waits on it.
    bool IsAwaited(int type, const std::string& skeleton, bool skeletonDone,
                   const std::string& mesh) const;
    void OnPreSkeletonChange(PartPtr part);
    void OnMeshChange(PartPtr part);
    template <class F>
    void EachSlot(F&& call) const;

    engine::Ref<engine::Transform> m_Parent;
    std::vector<engine::Ref<XAvatar>> m_Avatars;
    engine::Ref<XAvatar> m_CurAvatar;
    int m_EntityType = -1;
    bool m_BVisible = true;
    std::optional<std::vector<int>> m_PartHadEffect;
    int m_ModelType = -1;
};

}  // namespace xgame::fight
