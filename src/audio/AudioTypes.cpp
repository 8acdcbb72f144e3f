/*
 * Makes the audio classes known to the script type registry. The engine's sound types and the
 * asset types are requested first, on every call; the audio types follow only if BeginModule
 * agrees to open the module.
 */
#include "audio/AudioTypes.h"

#include "assets/AssetTypes.h"
#include "audio/AudioManager.h"
#include "audio/XAudioNextGroup.h"
#include "audio/XAudioPriorityGroup.h"
#include "audio/XAudioRepCycleGroup.h"
#include "engine/script/TypeRegistry.h"
#include "engine/sound/SoundTypes.h"

namespace xgame {

void RegisterAudioTypes(engine::TypeRegistry& types) {
    engine::RegisterSoundTypes(types);
    RegisterAssetTypes(types);
    if (!types.BeginModule("audio")) return;
    types.Add<XAudioObject>("XAudioObject");
    types.Add<XAudioPool>("XAudioPool");
    // The base named here has to match the C++ one. XAudioGroup is added ahead of the three groups
    // that build on it.
    types.Add<XAudioGroup, engine::Component>("XAudioGroup");
    types.Add<XAudioNextGroup, XAudioGroup>("XAudioNextGroup");
    types.Add<XAudioPriorityGroup, XAudioGroup>("XAudioPriorityGroup");
    types.Add<XAudioRepCycleGroup, XAudioGroup>("XAudioRepCycleGroup");
    types.Add<AudioManager, engine::Component>("AudioManager");
}

}  // namespace xgame
