/*
 * Fills the script type registry with the engine's types and then with those of the module "core".
 * One public function drives it all: it calls the engine's registration functions, opens the
 * module, and runs the local functions, each of which adds one related group. The local functions
 * share nothing but the registry that is passed along, and the names they give are plain strings,
 * independent of the C++ identifiers.
 */
#include "core/CoreTypes.h"

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/NetworkDefine.h"
#include "core/config/UpdateConst.h"
#include "core/config/VorelPHPData.h"
#include "core/config/XConfig.h"
#include "core/config/XDefine.h"
#include "core/fight/BezierUtil.h"
#include "core/fight/FightMathf2.h"
#include "core/fight/FtTime.h"
#include "core/helpers/BezierUtil2D.h"
#include "core/helpers/InputAuxiliary.h"
#include "core/helpers/StringUtils.h"
#include "core/helpers/XStringUtility.h"
#include "core/helpers/XUtility.h"
#include "core/lua/HostLuaInterface.h"
#include "core/lua/LuaCoroutine.h"
#include "core/lua/LuaEnvironment.h"
#include "core/nodes/EngineExtension.h"
#include "core/nodes/MathTool.h"
#include "core/nodes/XCamera.h"
#include "core/nodes/XSortingOrder.h"
#include "core/nodes/XSpriteMaskOrder.h"
#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "core/quality/QualityManager.h"
#include "core/quality/XEffectVisible.h"
#include "core/storage/LocalCacheUtility.h"
#include "core/storage/XFileUtility.h"
#include "core/timers/TimerManager.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/content/ContentTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/model/ModelTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "engine/web/WebTypes.h"

namespace xgame {
namespace {

using engine::Component;
using engine::TypeRegistry;

void RegisterLogger(TypeRegistry& types) {
    using enum XLogger::DebugLevel;
    types.Add<XLogger>("XLogger");
    // The pairs are written by hand, so a new enumerator is not registered until it gets a pair
    // here. `NOLOG` is of use as a threshold: it lies above the other four, so setting it drops
    // all their lines.
    types.AddEnum<XLogger::DebugLevel>("XLogger.DebugLevel", {{"DEBUG", DEBUG},
                                                              {"INFO", INFO},
                                                              {"WARNING", WARNING},
                                                              {"ERROR", ERROR},
                                                              {"NOLOG", NOLOG}});
}

void RegisterConfiguration(TypeRegistry& types) {
    // The registered name leaves out the outer `xgame` and joins the rest with dots, so
    // `xgame::AssetManagement::AssetDefine` becomes "AssetManagement.AssetDefine".
    types.Add<AssetManagement::AssetDefine>("AssetManagement.AssetDefine");
    types.Add<NetworkDefine>("NetworkDefine");
    types.Add<UpdateConst>("UpdateConst");
    types.Add<VorelPHPData>("VorelPHPData");
    types.Add<XConfig>("XConfig");
    types.Add<XDefine>("XDefine");
    types.Add<LocalCacheUtility>("LocalCacheUtility");
    // A nested type gets an entry of its own, with the owner's name in front.
    types.Add<LocalCacheUtility::SaveData>("LocalCacheUtility.SaveData");
    types.Add<XFileUtility>("XFileUtility");
}

void RegisterTimers(TypeRegistry& types) {
    using enum Timer::TimerType;
    types.Add<Timer>("Timer");
    // As with the log levels, the strings and the enumerators are paired by hand and have to be
    // kept in step.
    types.AddEnum<Timer::TimerType>("Timer.TimerType", {{"NORM", NORM}, {"FRAME", FRAME}});
    // Types that live on scene nodes pass `Component` as a second type argument; plain ones such
    // as `Timer` pass none.
    types.Add<TimerManager, Component>("TimerManager");
}

void RegisterHelpers(TypeRegistry& types) {
    types.Add<InputAuxiliary, Component>("InputAuxiliary");
    // The namespace `XGame` is a different one from the enclosing `xgame`, so it does appear in
    // the name.
    types.Add<XGame::Utils::StringUtils>("XGame.Utils.StringUtils");
    types.Add<XStringUtility>("XStringUtility");
    types.Add<XUtility>("XUtility");
}

void RegisterCurves(TypeRegistry& types) {
    // The two headers lie in different folders, yet both classes share one namespace, and the
    // names follow the namespace.
    types.Add<XGame::Fight::Util::BezierUtil>("XGame.Fight.Util.BezierUtil");
    types.Add<XGame::Fight::Util::BezierUtil2D>("XGame.Fight.Util.BezierUtil2D");
}

void RegisterFightClock(TypeRegistry& types) {
    // `FtTime` sits one namespace deeper than the two types below, hence the extra "Util" in its
    // name.
    types.Add<XGame::Fight::Util::FtTime>("XGame.Fight.Util.FtTime");
    types.Add<XGame::Fight::CPoint>("XGame.Fight.CPoint");
    types.Add<XGame::Fight::FightMathf2>("XGame.Fight.FightMathf2");
}

void RegisterLuaHost(TypeRegistry& types) {
    types.Add<HostLuaInterface>("HostLuaInterface");
    types.Add<LuaEnvironment, Component>("LuaEnvironment");
    // Globals belong to no type, so they are declared apart from the classes, from a text that
    // `LuaEnvironment` itself supplies. The registry gets its own string made from that text.
    types.DeclareGlobals(std::string(LuaEnvironment::DescribePrelude()));
    types.Add<LuaCoroutine, Component>("LuaCoroutine");
}

void RegisterNodeHelpers(TypeRegistry& types) {
    types.Add<MathTool>("MathTool");
    types.Add<EngineExtension>("EngineExtension");
    types.Add<XCamera>("XCamera");
    // `FXBehaviour` goes in ahead of the two sorting types, which name it in place of `Component`.
    types.Add<FXBehaviour, Component>("FXBehaviour");
    types.Add<XGUI::XSortingOrder, FXBehaviour>("XGUI.XSortingOrder");
    types.Add<XGUI::XSpriteMaskOrder, FXBehaviour>("XGUI.XSpriteMaskOrder");
}

// The alias and the `using enum` stay inside this function, so short names such as `None`, `Low`
// and `High` do not spill into the rest of the namespace.
void RegisterQuality(TypeRegistry& types) {
    using Q = QualityManager;
    using enum Q::QualityLevel;
    types.Add<Q>("QualityManager");
    // Scripts go by these strings, so spellings such as "SLow" and "Shigh" have to stay even if
    // the enumerators are renamed.
    types.AddEnum<Q::QualityLevel>("QualityManager.QualityLevel", {{"Invalid", Invalid},
                                                                   {"None", None},
                                                                   {"SLow", SLow},
                                                                   {"Low", Low},
                                                                   {"Middle", Middle},
                                                                   {"High", High},
                                                                   {"Shigh", Shigh}});
    types.Add<Q::CustomSerializeData>("QualityManager.CustomSerializeData");
    types.Add<Q::CustomSerializeList>("QualityManager.CustomSerializeList");
    types.Add<QualityCtrlUtilty>("QualityCtrlUtilty");
    types.Add<VSTransform>("VSTransform");
    types.Add<XEffectVisible, Component>("XEffectVisible");
    types.Add<XGame::Fight::ETQualityAgent, Component>("XGame.Fight.ETQualityAgent");
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& types) {
    // The engine's groups are requested on each call, before the module check below, and so do not
    // depend on its outcome.
    engine::RegisterContentTypes(types);
    engine::RegisterCanvasTypes(types);
    engine::RegisterModelTypes(types);
    engine::RegisterParticleTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterDeviceTypes(types);
    engine::RegisterTweenTypes(types);
    engine::RegisterWebTypes(types);
    // If the registry declines the module, the function ends here and none of the core types is
    // added.
    if (!types.BeginModule("core")) return;
    // A new group function takes effect only once it is called in this list, below `BeginModule`.
    RegisterLogger(types);
    RegisterConfiguration(types);
    RegisterTimers(types);
    RegisterHelpers(types);
    RegisterCurves(types);
    RegisterFightClock(types);
    RegisterLuaHost(types);
    RegisterNodeHelpers(types);
    RegisterQuality(types);
}

}  // namespace xgame
