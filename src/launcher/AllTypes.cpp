/*
 * Fills the type registry by calling one registration function for each group of types, the
 * engine's first and the game's after them, and then adds the launcher's own types as a module.
 * Client runs this before it creates the first node, because the developer launcher is found there
 * by its registered name.
 */
#include "launcher/AllTypes.h"

#include "assets/AssetTypes.h"
#include "audio/AudioTypes.h"
#include "devtools/DevtoolsTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/sound/SoundTypes.h"
#include "engine/video/VideoTypes.h"
#include "fight/FightTypes.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherJugglery.h"
#include "launcher/WindowsAPI.h"
#include "launcher/WindowsLauncher.h"
#include "scene/SceneTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"
#include "update/UpdateTypes.h"
#include "voice/VoiceTypes.h"

namespace xgame {

void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterSoundTypes(types);
    engine::RegisterVideoTypes(types);
    engine::RegisterAnimationTypes(types);
    engine::RegisterParticleTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    RegisterAssetTypes(types);
    RegisterAudioTypes(types);
    RegisterDevtoolsTypes(types);
    RegisterFightTypes(types);
    RegisterSceneTypes(types);
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    RegisterUpdateTypes(types);
    RegisterVoiceTypes(types);
    // When BeginModule returns false, none of the launcher types below is added. The calls above
    // have run by then in either case.
    if (!types.BeginModule("launcher")) return;
    types.Add<Launcher, engine::Component>("Launcher");
    types.Add<LauncherJugglery, engine::Component>("LauncherJugglery");
    types.Add<WindowsLauncher, engine::Component>("WindowsLauncher");
    types.Add<WindowsAPI>("WindowsAPI");
}

}  // namespace xgame
