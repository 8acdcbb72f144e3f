#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/quality/QualityCtrlUtilty.h"
#include "core/quality/QualityManager.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/WalkMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "scene/avatar/AvatarColor.h"
#include "scene/avatar/AvatarPieceLoad.h"

namespace xgame {

class XAvatarPart;

/// A character assembled from parts, one per part type: skeleton and mesh templates loaded by
/// name, bound bone by bone, with their bone effects, animations and looks. Owners set its flags
/// and callbacks first, then add parts, in any order: the avatar loads each piece of a part, and
/// once one is in place binds again the parts that it concerns.
class XAvatar : public engine::Component, public QualityAvatar {
public:
    enum class LoadType { AssetManagement = 0, Resources = 1 };
    static constexpr engine::Enumerator<LoadType> kLoadTypeNames[] = {
        {"AssetManagement", LoadType::AssetManagement}, {"Resources", LoadType::Resources}};

    enum class BoneEffQuality { None = 0, Low = 1, Mid = 2, Hih = 3 };
    static constexpr engine::Enumerator<BoneEffQuality> kBoneEffQualityNames[] = {
        {"None", BoneEffQuality::None},
        {"Low", BoneEffQuality::Low},
        {"Mid", BoneEffQuality::Mid},
        {"Hih", BoneEffQuality::Hih}};

    using PartPtr = std::shared_ptr<XAvatarPart>;
    using PartMap = engine::OrderedMap<int, PartPtr>;
    using PartCallback = engine::Callback<void(PartPtr part)>;

    static constexpr const char* kGreyShader = "X_Shader/C_Charactar/Grey";
    static constexpr const char* kXrayName = "Xray";

    static void Describe(engine::TypeBuilder<XAvatar>& type);

    /// The custom-quality subjects of bone effects and of avatar materials.
    static inline std::string s_GlobalBoneEffectQuality = "GLOBAL_BONE_EFFECT_QUALITY";
    static inline std::string s_GlobalAvatarQuality = "GLOBAL_AVATAR_QUALITY";
    /// The local player's avatar, which the entity layer sets.
    static inline engine::Ref<XAvatar> s_Main;

    /// Adds the part, or changes an existing one, and loads what it now names.
    PartPtr AddPart(int type, const std::optional<std::string>& skeleton,
                    const std::optional<std::string>& mesh = std::nullopt, int attachPartType = -1,
                    const std::optional<std::string>& attachBoneName = std::nullopt);
    /// The same, and `loaded` runs once the piece that the request waits for is in place: its
    /// skeleton when it names one that is not in place, else its mesh. Returns the load it waits
    /// on, null when nothing loads for the request (then `loaded` never runs).
    std::shared_ptr<AvatarPieceLoad> AddPart(int type, const std::optional<std::string>& skeleton,
                                             const std::optional<std::string>& mesh,
                                             int attachPartType,
                                             const std::optional<std::string>& attachBoneName,
                                             const engine::Callback<void()>& loaded);
    /// Adopts ready instances for a new part; an existing part only takes the attach values and
    /// the flags.
    PartPtr AddPart(int type, const engine::Ref<engine::SceneNode>& skeleton,
                    const engine::Ref<engine::SceneNode>& mesh = nullptr, int attachPartType = -1,
                    const std::optional<std::string>& attachBoneName = std::nullopt);
    PartPtr GetPart(int type) const;
    /// Every part gives back its instances, then the parts are forgotten.
    void Clear();
    /// In the order they were added; null before the first.
    std::optional<PartMap> GetAvatarParts() const;

    /// Makes the part's requested piece: from the pool at once, else from its template once
    /// that has loaded, unless the request is outdated by then.
    void LoadPiece(const PartPtr& part, AvatarPiece piece);
    /// A piece of the part is in place: the part binds when it can, then the parts attached to
    /// it; its load is done, and the listeners hear of it.
    void OnPieceArrived(const PartPtr& target, AvatarPiece piece);

    // The notices below are public for scripts, which may call them; the avatar's own loads go
    // through `OnPieceArrived`, which also binds the part itself and finishes its load.
    /// Before the part's skeleton goes: parts hanging from it step down to the avatar's root.
    void OnPreSkeletionChange(const PartPtr& target);
    /// The part's new skeleton is in place: the parts that hang from it or bind to it bind again.
    void OnSkeletionChange(const PartPtr& target);
    void OnMeshChange(const PartPtr& target);
    void OnEffectChange(const PartPtr& target);

    // Bone effects.
    BoneEffQuality GetBoneEffQuality() const { return m_BoneEffQuality; }
    void SetBoneEffQuality(BoneEffQuality quality);
    void BoneEffectQualityChange(BoneEffQuality quality);
    /// A part's instances or companions changed, so the next quality change visits every part.
    void ForgetEffectsIdle() { m_HasEffectParts = false; }
    /// Hides every bone effect, or loads them again at the quality level.
    void SetEffectVisible(bool visible);
    /// Derives the bone-effect quality from the quality level.
    void UpdateBoneEffQuality();
    void UpdatePartMaterialQuality();

    // Looks.
    /// Arguments past the name are ignored.
    void SetReplacementShader(const std::string& shaderName);
    void SetGrey(bool value);
    void SetExtShaderName(const std::string& extName);
    void SetXray(bool value);
    const std::string& GetRepShaderName() const { return m_RepShaderName; }
    const std::string& GetExtShaderName() const { return m_ExtShaderName; }
    /// Never set: scripts read it as empty.
    const std::string& GetOverlayShaderName() const { return m_OverlayShaderName; }
    const AvatarColor& GetAvatarColor() const { return m_AvatarColor; }
    /// Only stores them; `Update_Avatar_Color` dyes the parts.
    void SetAvatarColor(AvatarColor color) { m_AvatarColor = std::move(color); }
    void UpdateAvatarColor();
    void SetCustomLight(bool enabled, engine::Vector3 dir, engine::Color color);
    bool IsCastShadow() const { return m_IsCastShadow; }
    void SetCastShadow(bool isCastShadow);
    // The invisibility looks, on every part.
    void AphlaOne(float power);
    void AphlaTwo(engine::Color color);
    void AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                    float rimPower, float aplhaRimPower, float allPower, float innerAlphaBase);
    void AphlaExit();

    /// Plays an interface sound by asset name; nothing for an empty name.
    void SetVoice(const std::string& name);

    bool IsUIAvatar() const override { return isUI; }
    int GetEntityType() const override { return entityType; }
    int GetBoneEffectQuality() const override { return static_cast<int>(m_BoneEffQuality); }

    LoadType GetLoadType() const { return m_LoadType; }
    void SetLoadType(LoadType type) { m_LoadType = type; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    int GetLayerMask() const { return m_LayerMask; }

    bool isUI = false;
    /// Placed in a canvas rather than drawn to a texture.
    bool isNode = false;
    /// Parts skip all bone binding; their owner places and shows them.
    bool noBones = false;
    /// 0 the local player; the entity layer gives the others.
    int entityType = 0;
    /// The part types that may carry bone effects, for the local player and for other players
    /// outside the UI; empty or null allows every type.
    std::optional<std::vector<int>> partHadEffect;
    bool isRevGlobalQualityEff = true;
    /// Materials of scene avatars follow the quality level.
    bool materialAutoQuality = false;
    bool customLightEnabled = false;
    engine::Color customLightColor = engine::Color::White();
    engine::Vector3 customLightDirection{0, -1, 0};

    PartCallback onSkeletonChange;
    PartCallback onPreSkeletionChange;
    PartCallback onMeshChange;
    PartCallback onEffectChange;

private:
    void OnAttach() override;
    void OnDestroy() override;

    void OnGlobalQualityChange(QualityManager::QualityLevel last,
                               QualityManager::QualityLevel current);
    /// The part of that type, made when there is none. Valid until the map next changes.
    const PartPtr& MakePart(int type, int attachPartType,
                            const std::optional<std::string>& attachBone);
    /// Loads the template of the piece that `load` asks for, from the resource store or the asset
    /// service as the load type says; the part places it unless `load` is outdated by then.
    void LoadTemplate(const PartPtr& part, AvatarPiece piece,
                      const std::shared_ptr<AvatarPieceLoad>& load);
    /// What the two `AddPart`s by name do; `awaited`, when given, receives the load that `loaded`
    /// waits on.
    PartPtr RequestPart(int type, const std::optional<std::string>& skeleton,
                        const std::optional<std::string>& mesh, int attachPartType,
                        const std::optional<std::string>& attachBoneName,
                        const engine::Callback<void()>& loaded,
                        std::shared_ptr<AvatarPieceLoad>* awaited);
    /// Each part in the order they were added, over a map that the calls may change.
    template <class F>
    void EachPart(F&& call);
    void SetShaderNames(std::string repShaderName, std::string extShaderName);
    /// After a piece of `arrived` is in place, the parts attached to it bind again, in the order
    /// they were added: those that bind to or hang from its skeleton, or, for the body's mesh,
    /// those that waited hidden for it. Then the piece takes the avatar's layer.
    void Settle(XAvatarPart& arrived, AvatarPiece piece);
    void Notify(const PartPtr& target, AvatarPiece piece);

    LoadType m_LoadType = LoadType::AssetManagement;
    BoneEffQuality m_BoneEffQuality = BoneEffQuality::None;
    std::optional<engine::WalkMap<int, PartPtr>> m_AvatarParts;
    bool m_IsDestroyed = false;
    bool m_IsCastShadow = true;
    std::string m_RepShaderName;
    std::string m_OverlayShaderName;
    std::string m_ExtShaderName;
    int m_LayerMask = -1;
    AvatarColor m_AvatarColor;
    /// The quality keyword of the last pass over every part, -1 before the first.
    int m_PartsKeyword = -1;
    /// The parts that the last bone-effect pass between visible qualities found anything to
    /// change on, while no part has changed since: the others are passed over.
    std::vector<PartPtr> m_EffectParts;
    bool m_HasEffectParts = false;
};

}  // namespace xgame
