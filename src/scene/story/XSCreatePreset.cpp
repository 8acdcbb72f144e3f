/*
 * Clones a template under its own node on waking and destroys the clone when it goes. If the
 * node's name marks a cut-scene camera, it also saves and raises the global level-of-detail bias
 * and adjusts the cameras in the clone. The saved bias is put back on destruction, within limits.
 */
#include "scene/story/XSCreatePreset.h"

#include "engine/render/BloomPlus.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/AudioListener.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "scene/story/XSInterface.h"

namespace xgame {
namespace {

using engine::QualitySettings;

constexpr const char* kHiddenLayers[] = {"EtTrigger", "ShadowsCast", "Entity"};
constexpr float kRestorableBiasLimit = 10;

int WithoutGameLayers(int mask) {
    for (const char* name : kHiddenLayers) {
        const int layer = engine::Layers::Find(name);
        // An unknown layer gives a negative index, which must not be used as a shift. Layer 3
        // turns a mask of 15 into 7.
        if (layer >= 0) mask &= ~(1 << layer);
    }
    return mask;
}

}  // namespace

void XSCreatePreset::Describe(engine::TypeBuilder<XSCreatePreset>& type) {
    type.Stored<&XSCreatePreset::m_RawSceneNode>("m_RawSceneNode")
        .Stored<&XSCreatePreset::m_Inatance>("m_Inatance")
        .Stored<&XSCreatePreset::m_OldlodBias>("oldlodBias")
        .Stored<&XSCreatePreset::m_CameraLayerMask>("m_CameraLayerMask");
}

void XSCreatePreset::OnWake() {
    if (!m_RawSceneNode) return;
    m_Inatance = m_RawSceneNode->Clone(&GetTransform());
    m_Inatance->SetActive(true);
    if (!IsStoryCamera()) return;
    // Saved before the overwrite, since OnDestroy has no other record of it.
    m_OldlodBias = QualitySettings::s_LodBias;
    QualitySettings::s_LodBias = kCameraLodBias;
    PrepareCameras(*m_Inatance);
}

bool XSCreatePreset::IsStoryCamera() const {
    const std::string& name = GetNode().GetName();
    // The test is case-sensitive: "camera_01" and "a_sxj" pass, "Camera_01" does not.
    return name.starts_with("camera") || name.find("sxj") != std::string::npos;
}

void XSCreatePreset::PrepareCameras(engine::SceneNode& instance) {
    const auto& game = XSInterface::s_GameInterface;
    for (engine::Camera* found : instance.GetComponentsInChildren<engine::Camera>(true)) {
        const engine::Ref<engine::Camera> camera(found);
        engine::SceneNode& node = camera->GetNode();
        node.SetTag("Untagged");
        if (game) {
            // A mask set in the template replaces the camera's own outright; 0 keeps the camera's
            // and takes out the hidden layers.
            camera->cullingMask = m_CameraLayerMask != 0 ? m_CameraLayerMask
                                                         : WithoutGameLayers(camera->cullingMask);
            if (node.GetComponent<engine::BloomPlus>()) game->SetBloomQuality(node, true);
        }
        // The game keeps its one listener.
        for (auto* listener : node.GetComponents<engine::AudioListener>()) {
            engine::Destroy(engine::Ref<engine::AudioListener>(listener));
        }
    }
}

void XSCreatePreset::OnDestroy() {
    // With two such cameras alive, the first may save 2 and the second then saves 999; the limit
    // keeps that 999 from being written back.
    if (m_OldlodBias > -1 && m_OldlodBias < kRestorableBiasLimit) {
        QualitySettings::s_LodBias = m_OldlodBias;
    }
    if (m_Inatance) engine::Destroy(m_Inatance);
}

}  // namespace xgame
