/*
 * Static helpers that scripts call with a node or a text; nothing is kept between calls. The
 * effect makers pass the node on to EffectSetup, while the others walk the components below it and
 * change them in place. A null node is accepted throughout: the makers return null and the rest do
 * nothing.
 */
#include "scene/camera/XOptimizeUtility.h"

#include "audio/AudioManager.h"
#include "engine/physics/SwayBone.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/AudioSource.h"
#include "engine/world/SceneNode.h"
#include "scene/effects/BloomQuality.h"
#include "scene/effects/ColorCorrectionRamp.h"
#include "scene/effects/EffectSetup.h"

namespace xgame {
namespace {

constexpr std::string_view kUnderline = "[u]";

// True for the second and later bytes of a UTF-8 character, whose top two bits are 10.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void XOptimizeUtility::Describe(engine::TypeBuilder<XOptimizeUtility>& type) {
    type.Function<&GetSubStringLen>("GetSubStringLen(str)")
        .Function<&GetGsubString>("GetGsubString(str)")
        .Function<&CreateBloom>("CreateBloom(go)")
        .Function<&CreateBloomPlus>("CreateBloomPlus(go)")
        .Function<&CreateCorrectionRamp>("CreateCorrectionRamp(go)")
        .Function<&SwayBoneEnabled>("SwayBoneEnabled(go, enabled)")
        .Function<&AudioMixerGroupInit>("AudioMixerGroupInit(go, groupName)")
        .Function<&BloomQualityInit>("BloomQualityInit(go, isUI)")
        .Function<&InitDebug>("InitDebug()");
}

int XOptimizeUtility::GetSubStringLen(const std::string& str) {
    // Encoded as ASCII, each character outside it is one "?", which counts twice; so does a "?"
    // of the text itself.
    int length = 0;
    for (const char c : str) {
        const auto byte = static_cast<unsigned char>(c);
        // Skipping these counts a character once, at its lead byte, however many bytes it takes.
        if (IsContinuation(byte)) continue;
        // Beyond the basic plane a character is two UTF-16 units, so two "?".
        if (byte >= 0xF0) {
            length += 4;
        } else {
            // The text "aé?" gives 1 + 2 + 2 = 5, though it is four bytes long.
            length += (byte >= 0x80 || c == '?') ? 2 : 1;
        }
    }
    return length;
}

std::string XOptimizeUtility::GetGsubString(const std::string& str) {
    std::string result;
    result.reserve(str.size());
    for (std::size_t i = 0; i < str.size();) {
        // The scan goes on behind each match and never rereads what it wrote, so "[u]a[u]" gives
        // "&a&" and "[[u]u]" gives "[&u]".
        if (str.compare(i, kUnderline.size(), kUnderline) == 0) {
            result += '&';
            i += kUnderline.size();
        } else {
            result += str[i++];
        }
    }
    return result;
}

XImageEffects::Bloom* XOptimizeUtility::CreateBloom(engine::SceneNode* node) {
    return node ? &EffectSetup::CreateBloom(*node) : nullptr;
}

engine::BloomPlus* XOptimizeUtility::CreateBloomPlus(engine::SceneNode* node) {
    return node ? &EffectSetup::CreateBloomPlus(*node) : nullptr;
}

XImageEffects::ColorCorrectionRamp* XOptimizeUtility::CreateCorrectionRamp(
    engine::SceneNode* node) {
    return node ? &EffectSetup::CreateCorrectionRamp(*node) : nullptr;
}

void XOptimizeUtility::SwayBoneEnabled(engine::SceneNode* node, bool enabled) {
    if (!node) return;
    for (const engine::Ref<engine::SwayBone> bone :
         node->GetComponentsInChildren<engine::SwayBone>()) {
        if (bone) bone->SetEnabled(enabled);
    }
}

void XOptimizeUtility::AudioMixerGroupInit(engine::SceneNode* node, const std::string& groupName) {
    if (!node) return;
    const auto group = AudioManager::GetMixerGroup(groupName);
    // A name that yields no group leaves the sources as they are.
    if (!group) return;
    for (engine::AudioSource* source : node->GetComponentsInChildren<engine::AudioSource>()) {
        // A group that is already set wins, so a second call with another name changes only
        // sources that still have none.
        if (!source->outputAudioMixerGroup) source->outputAudioMixerGroup = group;
    }
}

void XOptimizeUtility::BloomQualityInit(engine::SceneNode* node, bool isUI) {
    if (!node) return;
    // The cameras are gathered into references before anything is added, so the walk over the node
    // is finished by the time components change, and each reference is tested again before use.
    std::vector<engine::Ref<engine::Camera>> cameras;
    for (engine::Camera* camera : node->GetComponentsInChildren<engine::Camera>()) {
        cameras.emplace_back(camera);
    }
    // Adding a bloom quality may add an effect, and the effect's steps may run scripts.
    for (const auto& camera : cameras) {
        // A camera that already has the component keeps it and just takes the new `isUI`, so
        // calling this again is how to change the kind.
        if (camera) camera->GetNode().GetOrAddComponent<BloomQuality>().isUI = isUI;
    }
}

}  // namespace xgame
