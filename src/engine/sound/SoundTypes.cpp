/*
 * Makes the sound types known to scripts under their "Engine." names, and ties file extensions to
 * the importers that load them. The content and device types are registered first. If
 * `BeginModule` then gives false, the sound types and importers are both skipped.
 */
#include "engine/sound/SoundTypes.h"

#include "engine/content/AssetImport.h"
#include "engine/content/ContentTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/Microphone.h"
#include "engine/sound/MixerImporter.h"

namespace engine {
namespace {

// Works in two steps: `Decode` fills `m_Samples` without touching the import, and `Build` moves
// them into the clip. `Build` therefore needs a `Decode` before it, and leaves nothing for a
// second call.
class ClipImporter final : public Importer {
    void Decode(AssetFile file) override { m_Samples = Samples::Decode(file.bytes); }
    void Build(AssetImport& import) override { import.Make<AudioClip>(std::move(m_Samples)); }

    Samples m_Samples;
};

}  // namespace

void RegisterSoundTypes(TypeRegistry& types) {
    RegisterContentTypes(types);
    RegisterDeviceTypes(types);
    if (!types.BeginModule("sound")) return;
    types.Add<AudioClip, Asset>("Engine.AudioClip");
    types.Add<AudioMixerGroup, Asset>("Engine.AudioMixerGroup");
    types.Add<AudioMixer, Asset>("Engine.AudioMixer");
    types.Add<AudioListener, Component>("Engine.AudioListener");
    types.AddEnum<AudioRolloffMode>(
        "Engine.AudioRolloffMode",
        {{"Inverse", AudioRolloffMode::Inverse}, {"Linear", AudioRolloffMode::Linear}});
    types.Add<AudioSource, Component>("Engine.AudioSource");
    types.Add<Microphone>("Engine.Microphone");

    RegisterImporter<MixerImporter>(".mixer");
    // One importer serves all three, since the decoder is handed the bytes alone and tells the
    // format from them, not from the extension.
    for (const char* extension : {".ogg", ".wav", ".mp3"})
        RegisterImporter<ClipImporter>(extension);
}

}  // namespace engine
