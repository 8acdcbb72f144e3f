/*
 * Opens archives as bundles and serves their assets, each bundle through an `AssetLibrary` of its
 * own. The constructor sorts the archive's names into assets and scenes and enters the bundle in a
 * shared list of open ones, which `FindLibraryOf` searches for references between bundles. Direct
 * loads log their errors and give null, while the `Async` methods hand the library to a request.
 * `OnDestroy` undoes the constructor: it leaves the list and lets go of the library, after which
 * `GetLibrary` throws.
 */
#include "engine/content/Bundle.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/content/Archive.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/BundleRequest.h"
#include "engine/content/Mistakes.h"
#include "engine/content/SceneRequest.h"
#include "engine/content/TemplateImporter.h"
#include "engine/content/TextAsset.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

// These references are what keeps a bundle open when nobody else holds it.
struct OpenBundles : std::vector<Ref<Bundle>> {};

// Scripts may leave the type out, which arrives here as null and means an object of any type.
const TypeInfo& OrAny(const TypeInfo* type) {
    return type ? *type : TypeOf<Object>();
}

}  // namespace

void Bundle::Describe(TypeBuilder<Bundle>& type) {
    type.Function<&Bundle::OpenFile>("OpenFile(path, crc)", 0)
        .Function<&Bundle::OpenFileAsync>("OpenFileAsync(path, crc)", 0)
        .Function<&Bundle::OpenMemory>("OpenMemory(name, bytes, crc)", 0)
        .Function<&Bundle::OpenMemoryAsync>("OpenMemoryAsync(name, bytes, crc)", 0)
        .Property<&Bundle::GetAssetNames>("assetNames")
        .Property<&Bundle::GetSceneNames>("sceneNames")
        .Property<&Bundle::IsSceneBundle>("isSceneBundle")
        .Method<&Bundle::Contains>("Contains(name)")
        .Method<[](Bundle& self, std::string_view name, const TypeInfo* wanted) {
            return self.Load(name, OrAny(wanted));
        }>("Load(name, type)")
        .Method<[](Bundle& self, std::string name, const TypeInfo* wanted) {
            return self.LoadAsync(std::move(name), OrAny(wanted));
        }>("LoadAsync(name, type)")
        .Method<[](Bundle& self, const TypeInfo* wanted) { return self.LoadAll(OrAny(wanted)); }>(
            "LoadAll(type)")
        .Method<&Bundle::LoadSceneAsync>("LoadSceneAsync(name, mode)", Scene::LoadMode::Single)
        .Method<&Bundle::Unload>("Unload(destroyObjects)");
}

Ref<Bundle> Bundle::OpenFile(const std::string& path, uint32_t crc) {
    Ref<Bundle> bundle;
    // `OpenMemory` deals with a damaged archive itself; the guard is for `ReadFile`. After a
    // failure `bundle` is still null.
    Guarded([&] { bundle = OpenMemory(path, ReadFile(path), crc); });
    return bundle;
}

std::shared_ptr<BundleRequest> Bundle::OpenFileAsync(std::string path, uint32_t crc) {
    auto request = std::make_shared<BundleRequest>();
    // Passing no bytes makes the request read the file at `path` as part of its background work.
    request->Begin(std::move(path), std::nullopt, crc);
    return request;
}

Ref<Bundle> Bundle::OpenMemory(std::string name, std::string bytes, uint32_t crc) {
    Ref<Bundle> bundle;
    LogMistakesAt(name, [&] {
        bundle = MakeAsset<Bundle>(name, std::make_shared<Archive>(std::move(bytes), crc));
    });
    return bundle;
}

std::shared_ptr<BundleRequest> Bundle::OpenMemoryAsync(std::string name, std::string bytes,
                                                       uint32_t crc) {
    auto request = std::make_shared<BundleRequest>();
    request->Begin(std::move(name), std::move(bytes), crc);
    return request;
}

// Goes from the newest bundle to the oldest, so a later one hides files of the same name in
// earlier ones. Only the file counts: "sheet.png#coin" finds a bundle with "sheet.png", whether or
// not that has a part "coin".
AssetLibrary* Bundle::FindLibraryOf(std::string_view assetName) {
    const OpenBundles& open = Immortal<OpenBundles>();
    const std::string file = AssetName(assetName).file;
    for (auto bundle = open.rbegin(); bundle != open.rend(); ++bundle) {
        // A listed bundle has its library, since `OnDestroy` removes the one together with the
        // other.
        AssetLibrary& library = *(*bundle)->m_Library;
        if (library.GetStore()->Contains(file)) return &library;
    }
    return nullptr;
}

Bundle::Bundle(std::string name, std::shared_ptr<const Archive> archive)
    : m_Library(std::make_shared<AssetLibrary>(archive)) {
    SetName(std::move(name));
    for (const std::string& file : archive->Names()) {
        if (IsSettingsFile(*archive, file)) continue;
        (IsSceneFile(file) ? m_SceneNames : m_AssetNames).push_back(file);
    }
    // Comes last, so that a bundle whose constructor throws is never listed.
    Immortal<OpenBundles>().emplace_back(this);
}

bool Bundle::Contains(std::string_view name) const {
    return GetLibrary()->Contains(name);
}

Ref<Object> Bundle::Load(std::string_view name, const TypeInfo& type) {
    Ref<Object> asset;
    LogMistakesAt(PlaceOf(name), [&] { asset = GetLibrary()->Load(name, type); });
    return asset;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string name, const TypeInfo& type) {
    auto request = std::make_shared<AssetRequest>();
    // The name is copied, not moved, because `PlaceOf` reads it in the same call. An unloaded
    // bundle makes `GetLibrary` throw to the caller here, before any request starts.
    request->Begin(GetLibrary(), name, type, PlaceOf(name));
    return request;
}

std::vector<Ref<Object>> Bundle::LoadAll(const TypeInfo& type) {
    std::vector<Ref<Object>> assets;
    for (const std::string& name : m_AssetNames) {
        // The library would read any file as text if asked for a `TextAsset`, so files that are
        // not meant as text are passed over here.
        if (!GivesText(name) && &type == &TypeOf<TextAsset>()) continue;
        // A file that fails or has no object of this type gives null and is left out, so the
        // result can be shorter than the list of names.
        if (auto asset = Load(name, type)) assets.push_back(std::move(asset));
    }
    return assets;
}

std::shared_ptr<LoadRequest> Bundle::LoadSceneAsync(std::string name, Scene::LoadMode mode) {
    auto request = std::make_shared<SceneRequest>(mode);
    request->Begin(GetLibrary(), name, TypeOf<SceneNode>(), PlaceOf(name));
    return request;
}

// The library is unloaded first, while the bundle still has it; `OnDestroy` then drops it. A
// second call finds no library and skips that step.
void Bundle::Unload(bool destroyObjects) {
    if (m_Library) m_Library->Unload(destroyObjects);
    DestroyNow(this);
}

void Bundle::OnDestroy() {
    std::erase(Immortal<OpenBundles>(), this);
    // A request holds the library only weakly, so one that has yet to finish fails once the last
    // owner is gone.
    m_Library = nullptr;
}

// Returns a shared pointer by value, so the library outlasts the call made on it even if the
// bundle is unloaded meanwhile.
std::shared_ptr<AssetLibrary> Bundle::GetLibrary() const {
    if (!m_Library) throw std::runtime_error(GetName() + " has been unloaded");
    return m_Library;
}

// For the asset "hero.preset" in a bundle named "ui.zip" this gives "ui.zip: hero.preset".
std::string Bundle::PlaceOf(std::string_view asset) const {
    return Format("{0}: {1}", GetName(), asset);
}

}  // namespace engine
