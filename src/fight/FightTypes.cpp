/*
 * Binds the fight's types to the script registry. RegisterFightTypes brings in the scene and UI
 * types, opens the "fight" module and then runs a helper for each area, which adds its types with
 * their script names and bases. Where scripts make an object that needs the fight's context, or
 * fetch one that MapFtingPro holds, a Describe function here adds that factory or accessor and
 * then calls the type's own Describe. The other types are added without such a function.
 */
#include "fight/FightTypes.h"

#include "assets/AssetTypes.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightDebug.h"
#include "fight/MapFtingPro.h"
#include "fight/agents/AnimationPack.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/agents/EtAnimAgent.h"
#include "fight/agents/EtAnimAgentAtOnce.h"
#include "fight/agents/EtAutoJumpAgent.h"
#include "fight/agents/EtAvatarAnimAgent.h"
#include "fight/agents/EtEffectAgent.h"
#include "fight/agents/EtMoveAgent.h"
#include "fight/agents/EtTriggerAgent.h"
#include "fight/agents/FightStandTT.h"
#include "fight/assets/MapftingAssets.h"
#include "fight/assets/MapftingEffectsAssets.h"
#include "fight/debug/FightDebugDraw.h"
#include "fight/debug/UVChainLightning.h"
#include "fight/debug/UVLineLink.h"
#include "fight/effects/AloneEffect.h"
#include "fight/effects/BaseBuff.h"
#include "fight/effects/BezierFlyEffect.h"
#include "fight/effects/MoreEffect.h"
#include "fight/entity/FTMotionsAgent.h"
#include "fight/entity/GameEntity.h"
#include "fight/frame/FDeltaFPS.h"
#include "fight/frame/FightProgram.h"
#include "fight/frame/MPObject.h"
#include "fight/headbars/EntityHead.h"
#include "fight/headbars/EntityHeadManager.h"
#include "fight/motions/BeatBackMotion.h"
#include "fight/motions/BeatFlyMotion.h"
#include "fight/motions/BuryDecayMotion.h"
#include "fight/motions/CfgBlowyInfo.h"
#include "fight/motions/DropMotion.h"
#include "fight/motions/HitFlyMotion.h"
#include "fight/motions/PickUpMotion.h"
#include "fight/motions/RotateFloat.h"
#include "fight/story/XSInterfaceImpl.h"
#include "fight/texts/FtExpShow.h"
#include "fight/texts/FtExpText.h"
#include "fight/texts/FtHudText.h"
#include "fight/texts/FtHudTextManager.h"
#include "fight/texts/FtText.h"
#include "scene/SceneTypes.h"
#include "ui/UiTypes.h"

namespace xgame {
namespace {

using engine::TypeRegistry;
using namespace fight;

// Scripts make the fight's entities and effects, and reach some of its objects through statics:
// those are bound here, beside the fight's root, which hands each the fight it belongs to.

template <class T>
void DescribeInFight(engine::TypeBuilder<T>& type) {
    // The body runs when a script makes an object, not at registration, so the context is asked
    // for anew each time. T needs a constructor that takes the context alone.
    type.template Factory<[] {
        return std::make_shared<T>(MapFtingPro::Instance().GetContext());
    }>();
    // The factory comes on top of what the type describes itself. T::Describe has to accept a
    // TypeBuilder of T, so a derived effect needs one that fits its own type.
    T::Describe(type);
}

void DescribeEntity(engine::TypeBuilder<GameEntity>& type) {
    // An entity also needs a name, which the context-only factory of DescribeInFight could not
    // pass on.
    type.Factory<[](const std::string& name) {
        return std::make_shared<GameEntity>(MapFtingPro::Instance().GetContext(), name);
    }>("name");
    GameEntity::Describe(type);
}

void DescribeEntityEffects(engine::TypeBuilder<EtEffectAgent>& type) {
    // The script supplies the transform and the lambda adds the context, so scripts never handle
    // the context themselves.
    type.Factory<[](engine::Transform& trans) {
        return std::make_shared<EtEffectAgent>(MapFtingPro::Instance().GetContext(), trans);
    }>("trans");
    EtEffectAgent::Describe(type);
}

void DescribeSceneEffects(engine::TypeBuilder<MapftingEffectsAssets>& type) {
    // Bound as a property, so scripts read `instance` without calling it. The getter belongs to
    // MapFtingPro, not to the described type.
    type.Property<&MapFtingPro::GetSceneEffects>("instance");
    MapftingEffectsAssets::Describe(type);
}

void DescribeDebugDrawing(engine::TypeBuilder<FightDebugDraw>& type) {
    // Bound as a function, so unlike the scene effects' `instance` this one has to be called.
    type.Function<&MapFtingPro::GetDebugDraw>("Instance");
    FightDebugDraw::Describe(type);
}

void RegisterDriver(TypeRegistry& types) {
    types.Add<FightProgram, engine::Component>("XGame.Fight.FightProgram");
    types.Add<FDeltaFPS>("FDeltaFPS");
    types.Add<FightDebug>("XGame.Fight.Db.FightDebug");
    types.Add<MapFtingPro>("XGame.Mapfting.MapFtingPro");
    // MPObject is the base of EffectLoader and BaseEntity, which RegisterEffects and
    // RegisterEntities add later.
    types.Add<MPObject>("XGame.Mapfting.MPObject");
}

void RegisterMotions(TypeRegistry& types) {
    // Added ahead of the motions that name it as their base. CfgBlowyInfo and CEAttAniType below
    // stand outside that family.
    types.Add<BaseMotion>("XGame.Fight.BaseMotion");
    types.Add<BeatBackMotion, BaseMotion>("XGame.Fight.BeatBackMotion");
    types.Add<BeatFlyMotion, BaseMotion>("XGame.Fight.BeatFlyMotion");
    types.Add<BuryDecayMotion, BaseMotion>("XGame.Fight.BuryDecayMotion");
    types.Add<DropMotion, BaseMotion>("XGame.Fight.DropMotion");
    types.Add<HitFlyMotion, BaseMotion>("XGame.Fight.HitFlyMotion");
    types.Add<PickUpMotion, BaseMotion>("XGame.Fight.PickUpMotion");
    types.Add<RotateFloat, BaseMotion>("XGame.Fight.RotateFloat");
    types.Add<CfgBlowyInfo>("XGame.Fight.CfgBlowyInfo");
    types.Add<CEAttAniType>("XGame.Fight.CEAttAniType");
}

void RegisterAssets(TypeRegistry& types) {
    types.Add<MapftingAssets, engine::Component>("XGame.Scene.MapftingAssets");
    types.Add<MapftingEffectsAssets>("MapftingEffectsAssets", &DescribeSceneEffects);
    // The string is the name that scripts see, and it is spelled differently from the C++ type.
    // Changing it would break scripts that use it.
    types.Add<MapftingEffectsAssets::EffectNode>("MapftingEffectsAssets.EffecstNode");
}

void RegisterEffects(TypeRegistry& types) {
    // The bases form a chain from MPObject through EffectLoader and EffectQuality to AloneEffect
    // and BezierFlyEffect, with BaseBuff branching off at EffectQuality. Each type passes
    // DescribeInFight for itself, so that its factory makes that very type and not its base.
    // MoreEffect has the same kind of factory but no base.
    types.Add<EffectLoader, MPObject>("XGame.Fight.EffectLoader", &DescribeInFight<EffectLoader>);
    types.Add<EffectQuality, EffectLoader>("XGame.Fight.EffectQuality",
                                           &DescribeInFight<EffectQuality>);
    types.Add<AloneEffect, EffectQuality>("XGame.Fight.AloneEffect", &DescribeInFight<AloneEffect>);
    types.Add<BezierFlyEffect, AloneEffect>("XGame.Fight.BezierFlyEffect",
                                            &DescribeInFight<BezierFlyEffect>);
    types.Add<BaseBuff, EffectQuality>("XGame.Fight.BaseBuff", &DescribeInFight<BaseBuff>);
    types.Add<MoreEffect>("XGame.Fight.MoreEffect", &DescribeInFight<MoreEffect>);
}

void RegisterFightTexts(TypeRegistry& types) {
    // The names come from a table, so a value added there needs no change here.
    types.AddEnum<FtGuidance>("FT_Guidance", kFtGuidanceNames);
    types.Add<FtHudTextManager, engine::Component>("Ft_HUDTextManager");
    types.Add<FtHudText, engine::Component>("Ft_HUDText");
    types.Add<FtText, engine::Component>("Ft_Text");
    types.Add<FtExpShow, engine::Component>("Ft_ExpShow");
    types.Add<FtExpText, engine::Component>("Ft_ExpText");
}

void RegisterDebugDrawing(TypeRegistry& types) {
    types.AddEnum<FtDrawType>("XGame.Fight.FtDrawType", kFtDrawTypeNames);
    // The extra function gives scripts the drawer that MapFtingPro holds; the two types below need
    // no such accessor.
    types.Add<FightDebugDraw, engine::Component>("XGame.Fight.FightDebugDraw",
                                                 &DescribeDebugDrawing);
    types.Add<UVChainLightning, engine::Component>("XGame.Fight.UVChainLightning");
    types.Add<UVLineLink, engine::Component>("XGame.Fight.UVLineLink");
}

void RegisterAgents(TypeRegistry& types) {
    // With Asset as its base, a pack also offers scripts the DestroyNow that is described for
    // Engine.Asset.
    types.Add<AnimationPack, engine::Asset>("AnimationPack");
    types.Add<AnimationPack::AnimaData>("AnimationPack.AnimaData");
    types.Add<EtAnimAgentLoader>("XGame.Scene.EtAnimAgentLoader");
    types.Add<EtAnimAgent, EtAnimAgentLoader>("XGame.Scene.EtAnimAgent");
    types.Add<EtAnimAgentAtOnce, engine::Component>("XGame.Scene.EtAnimAgentAtOnce");
    types.Add<EtAvatarAgent>("XGame.Scene.EtAvatarAgent");
    types.Add<EtAvatarAnimAgent, EtAvatarAgent>("XGame.Scene.EtAvatarAnimAgent");
    // Takes its own describer because its constructor wants a transform beside the context, which
    // DescribeInFight does not provide.
    types.Add<EtEffectAgent>("XGame.Scene.EtEffectAgent", &DescribeEntityEffects);
    types.Add<FightStandTT, engine::StateMachineBehaviour>("FightStandTT");
}

void RegisterEntities(TypeRegistry& types) {
    types.Add<BaseEntity, MPObject>("XGame.Scene.BaseEntity");
    // Of the entity types here, this one alone is given a factory that supplies the fight's
    // context.
    types.Add<GameEntity, BaseEntity>("XGame.Scene.GameEntity", &DescribeEntity);
    types.Add<FTMotionsAgent>("XGame.Scene.FTMotionsAgent");
    types.Add<EtMoveAgent>("XGame.Scene.EtMoveAgent");
    types.Add<ETBoundAgent>("XGame.Scene.ETBoundAgent");
    types.Add<EtTriggerAgent, engine::Component>("XGame.Scene.EtTriggerAgent");
    // Derives from the trigger agent above, and through it from Component.
    types.Add<LocalEtTriggerAgent, EtTriggerAgent>("XGame.Scene.LocalEtTriggerAgent");
    types.Add<EtAutoJumpAgent>("XGame.Scene.EtAutoJumpAgent");
}

void RegisterHeadBars(TypeRegistry& types) {
    types.Add<EntityHead, engine::Component>("XGame.Scene.EntityHead");
    // Unlike EntityHead, the manager is not registered as a component.
    types.Add<EntityHeadManager>("XGame.Scene.EntityHeadManager");
}

void RegisterStory(TypeRegistry& types) {
    // Scripts see the implementation under its own name, with the GameInterface of XSInterface as
    // its base.
    types.Add<XSInterfaceImpl, XSInterface::GameInterface>("XSInterfaceImpl");
}

}  // namespace

void RegisterFightTypes(TypeRegistry& types) {
    // Both calls stand before the module check, so they run even when the fight module is not
    // opened.
    RegisterSceneTypes(types);
    RegisterUiTypes(types);
    // When this returns false, none of the helpers below runs and no fight type is added.
    if (!types.BeginModule("fight")) return;
    // Goes before RegisterEffects and RegisterEntities, so that MPObject is there before the types
    // built on it. A new helper whose types derive from another helper's types belongs after that
    // one.
    RegisterDriver(types);
    RegisterMotions(types);
    RegisterAssets(types);
    RegisterEffects(types);
    RegisterAgents(types);
    RegisterEntities(types);
    RegisterHeadBars(types);
    RegisterStory(types);
    RegisterFightTexts(types);
    RegisterDebugDrawing(types);
}

}  // namespace xgame
