/*
 * Loads a cut-scene by asset name, shows it under the component's node and gives it back when the
 * component is destroyed. A load ends in Finish or in Fail, and both fire onComplete, so a script
 * tells them apart by the error. Cut-scenes found in the asset cache are cloned at once, while
 * others wait on a loader frame by frame. A new cut-scene moves the one before it, with its
 * release details, onto a list that is emptied on destruction. The character is searched for only
 * when asked for.
 */
#include "scene/story/StoryComponent.h"

#include "assets/AssetUtility.h"
#include "audio/AudioManager.h"
#include "core/XLogger.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/sound/AudioSource.h"
#include "engine/world/SceneNode.h"
#include "scene/story/XSCreateStoryAvatar.h"
#include "scene/story/XStoryAvatar.h"

namespace xgame {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;
using engine::SceneNode;

/// Devices with no more memory than this sweep unused assets once a cut-scene has gone.
constexpr int kLowMemoryMegabytes = 1024;
constexpr const char* kStoryMixerGroup = "Say_Story";

/// Routes the cut-scene's own sounds, those with no group, to the story's group.
void RouteSounds(SceneNode& instance) {
    const auto group = AudioManager::GetMixerGroup(kStoryMixerGroup);
    if (!group) return;
    for (auto* source : instance.GetComponentsInChildren<engine::AudioSource>()) {
        if (!source->outputAudioMixerGroup) source->outputAudioMixerGroup = group;
    }
}

}  // namespace

// curObj and storyAvatar have a getter alone, so scripts cannot assign them, and reading
// storyAvatar may run the search in GetStoryAvatar.
void StoryComponent::Describe(engine::TypeBuilder<StoryComponent>& type) {
    using S = StoryComponent;
    type.Method<&S::LoadAsset>("LoadAsset(assetName)")
        .Method<&S::SetCustomLight>("SetCustomLight(enable, dir)")
        .Method<&S::DestroyStory>("Destroy")
        .Property<&S::GetCurObj>("curObj")
        .Property<&S::GetStoryAvatar>("storyAvatar")
        .Property<&S::GetError, &S::SetError>("error")
        .Property<&S::GetAssetLoader, &S::SetAssetLoader>("assetLoader")
        .Field<&S::onComplete>("onComplete")
        .Field<&S::onProgress>("onProgress");
}

void StoryComponent::OnWake() {
    GetNode().KeepAcrossLoads();
}

void StoryComponent::LoadAsset(const std::optional<std::string>& assetName) {
    m_AssetName = assetName;
    // A failure before must not show through a later success.
    m_Error.reset();
    // A missing name and an empty one both fail here, and onComplete then fires before LoadAsset
    // returns.
    if (assetName.value_or("").empty()) {
        return Fail(engine::Format("m_AssetName is null {0}", assetName.value_or("")));
    }
    // Load takes its own copy of the name, since the routine can outlast the caller's string.
    StartRoutine(Load(*assetName));
}

void StoryComponent::SetCustomLight(bool enable, engine::Vector3 dir) {
    m_EnabledCustomLight = enable;
    m_CustomLigthDirction = dir;
    if (!m_CreateStory) return;
    m_CreateStory->enabledCustomLight = enable;
    m_CreateStory->customLightDirection = dir;
    m_CreateStory->UpdateCustomDir();
}

const engine::Ref<SceneNode>& StoryComponent::GetStoryAvatar() {
    // A character once found is kept until Finish or ReleaseStories clears it; while none is
    // found, each read searches again.
    if (!m_CreateStory && m_StoryObject) {
        m_CreateStory = m_StoryObject->GetComponentInChildren<XSCreateStoryAvatar>(true);
        if (m_CreateStory) {
            m_CreateStory->GetNode().GetOrAddComponent<XStoryAvatar>();
            m_StoryAvatar = &m_CreateStory->GetNode();
        }
    }
    return m_StoryAvatar;
}

void StoryComponent::DestroyStory() {
    engine::Destroy(engine::Ref<SceneNode>(GetNode()));
}

engine::Routine StoryComponent::Load(std::string assetName) {
    if (AssetCache::ContainsRawObject(assetName)) {
        LoadPreloaded(assetName);
        co_return;
    }
    m_AssetLoader = AssetUtility::LoadAsset<SceneNode>(assetName);
    // The local copy keeps this loader alive across frames even if a script or a second load
    // replaces m_AssetLoader meanwhile.
    const Loader loader = m_AssetLoader;
    if (!loader) co_return Fail(engine::Format("asset is null {0}", assetName));
    while (loader->IsPending()) {
        onProgress(loader->GetProgress());
        co_await engine::NextFrame();
    }
    if (!loader->GetError().empty()) co_return Fail(loader->GetError());
    Finish(assetName, {.instance = loader->Instantiate<SceneNode>(&GetTransform())});
}

void StoryComponent::LoadPreloaded(const std::string& assetName) {
    engine::LogInfo("剧情已经被预加载了assetName" + assetName);
    // The clone is destroyed directly, hence the false flag; the template goes back through the
    // asset service.
    Shown shown{.preloadedTemplate = AssetCache::GetRawObject<SceneNode>(assetName),
                .isDestroyAsset = false};
    if (shown.preloadedTemplate) shown.instance = shown.preloadedTemplate->Clone(&GetTransform());
    Finish(assetName, std::move(shown));
}

void StoryComponent::Finish(const std::string& assetName, Shown shown) {
    // The old cut-scene is stored with its own release flag, so this must come before the fields
    // are overwritten. After a preloaded load and then an ordinary one, the list holds {clone,
    // template, false} and the fields hold instance, null and true.
    if (m_StoryObject || m_PreloadedTemplate) {
        m_Earlier.push_back({std::exchange(m_StoryObject, nullptr),
                             std::exchange(m_PreloadedTemplate, nullptr), m_IsDestroyAsset});
    }
    m_StoryObject = std::move(shown.instance);
    m_PreloadedTemplate = std::move(shown.preloadedTemplate);
    m_IsDestroyAsset = shown.isDestroyAsset;
    // The character is looked for again, in the new cut-scene.
    m_CreateStory = nullptr;
    m_StoryAvatar = nullptr;
    if (m_StoryObject) {
        m_StoryObject->SetName(std::string(engine::StemOf(assetName)));
        m_StoryObject->SetActive(true);
        RouteSounds(*m_StoryObject);
        QualityCtrlUtilty::CGEffectQualityCtrl(*m_StoryObject);
    }
    // The callbacks run last, so a listener that reads curObj already gets the new cut-scene,
    // named and active.
    onProgress(1);
    onComplete();
}

void StoryComponent::Fail(std::string error) {
    m_Error = std::move(error);
    onComplete();
}

void StoryComponent::ReleaseStories() {
    m_CreateStory = nullptr;
    m_StoryAvatar = nullptr;
    // Members are emptied before anything is released, so a second call finds nothing to give back
    // twice.
    Shown current{std::exchange(m_StoryObject, nullptr),
                  std::exchange(m_PreloadedTemplate, nullptr), m_IsDestroyAsset};
    Release(current);
    for (Shown& earlier : std::exchange(m_Earlier, {})) Release(earlier);
}

void StoryComponent::Release(Shown& shown) {
    if (const auto instance = std::exchange(shown.instance, nullptr)) {
        shown.isDestroyAsset ? AssetUtility::DestroyAsset(instance) : engine::Destroy(instance);
    }
    if (const auto preloaded = std::exchange(shown.preloadedTemplate, nullptr)) {
        AssetUtility::DestroyAsset(preloaded);
    }
}

void StoryComponent::OnDestroy() {
    m_AssetName.reset();
    // Listeners are dropped first, so nothing that happens during the release can reach a script
    // through them.
    onProgress.Clear();
    onComplete.Clear();
    ReleaseStories();
    // A device reporting 1024 sweeps, one reporting 1025 does not. TimerManager runs the sweep
    // because this component is going away.
    if (engine::Device::Get().memorySize <= kLowMemoryMegabytes) {
        TimerManager::AddCoroutine(AssetUtility::UnloadUnusedAssets(false));
    }
}

}  // namespace xgame
