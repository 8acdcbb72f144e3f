#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace engine {
class BloomPlus;
class SceneNode;
}  // namespace engine

namespace xgame {

namespace XImageEffects {
class Bloom;
class ColorCorrectionRamp;
}  // namespace XImageEffects

/// Set-up that scripts apply to whole objects: camera effects with their shaders, bone physics,
/// mixer groups, bloom quality, and two text helpers. "Among the active descendants" counts the
/// object itself.
class XOptimizeUtility {
public:
    static void Describe(engine::TypeBuilder<XOptimizeUtility>& type);

    /// Display width: a character outside ASCII counts 2, any other 1.
    static int GetSubStringLen(const std::string& str);
    /// Every "[u]" becomes "&".
    static std::string GetGsubString(const std::string& str);

    /// The fast bloom of the object, added when missing, with its registered shader.
    static XImageEffects::Bloom* CreateBloom(engine::SceneNode* node);
    /// The high-quality bloom of the object, added when missing, with its four shaders.
    static engine::BloomPlus* CreateBloomPlus(engine::SceneNode* node);
    /// The colour-ramp correction of the object, added when missing, with its shader.
    static XImageEffects::ColorCorrectionRamp* CreateCorrectionRamp(engine::SceneNode* node);
    /// Switches the bone physics among the active descendants.
    static void SwayBoneEnabled(engine::SceneNode* node, bool enabled);
    /// Gives the sound sources among the active descendants that have no mixer group the named one.
    static void AudioMixerGroupInit(engine::SceneNode* node, const std::string& groupName);
    /// Gives every camera among the active descendants a bloom quality of that kind.
    static void BloomQualityInit(engine::SceneNode* node, bool isUI);
    /// The debug console is always there in this client, so there is nothing to start.
    static void InitDebug() {}
};

}  // namespace xgame
