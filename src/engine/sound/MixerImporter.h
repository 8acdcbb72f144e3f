#pragma once

#include "engine/content/Importer.h"
#include "engine/sound/AudioMixer.h"

namespace engine {

/// Reads a ".mixer" file, which describes the master group. Each group is a part of the file.
class MixerImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;

private:
    static void ReadGroup(AssetImport& import, AudioMixer& mixer, const Json& json,
                          const Ref<AudioMixerGroup>& parent);
};

}  // namespace engine
