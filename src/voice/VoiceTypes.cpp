/*
 * Lists the voice classes for the script registry, after the audio and SDK types. If BeginModule
 * returns false, nothing is added here. A class that scripts are to use needs its line below.
 */
#include "voice/VoiceTypes.h"

#include "audio/AudioTypes.h"
#include "engine/script/TypeRegistry.h"
#include "sdk/SdkTypes.h"
#include "voice/EngineVoiceManager.h"
#include "voice/RuntimeVoiceManager.h"
#include "voice/XVoiceClickDown.h"

namespace xgame {

void RegisterVoiceTypes(engine::TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterSdkTypes(types);
    if (!types.BeginModule("voice")) return;
    types.Add<EngineVoiceManager>("EngineVoiceManager");
    types.Add<EngineVoiceManager::VoiceItem>("EngineVoiceManager.VoiceItem");
    // The second type argument names the base class, here for the two that are components.
    types.Add<RuntimeVoiceManager, engine::Component>("RuntimeVoiceManager");
    types.Add<XVoiceClickDown, engine::Component>("XVoiceClickDown");
}

}  // namespace xgame
