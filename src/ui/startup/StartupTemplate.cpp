/*
 * Builds a start-up screen by cloning the first asset of a bundle under the given parent.
 * ReadBundle finds the bundle, and each later check that fails logs a warning, unloads whatever
 * was opened and returns null, so callers have to test the result.
 */
#include "ui/startup/StartupTemplate.h"

#include "core/XLogger.h"
#include "core/storage/XFileUtility.h"
#include "engine/content/Bundle.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using engine::Bundle;
using engine::Ref;
using engine::SceneNode;

// The shipped copy is tried only when the first read yields no bundle at all.
Ref<Bundle> ReadBundle(std::string_view bundleName, std::string& error) {
    Ref<Bundle> bundle = XFileUtility::ReadPersistentAssetBundle(bundleName, error);
    if (!bundle) bundle = XFileUtility::ReadStreamingAssetBundleEx(bundleName, error);
    return bundle;
}

void Warn(std::string_view owner, std::string_view problem) {
    XLogger::WarningFormat("{0}::Load . {1}", owner, problem);
}

}  // namespace

Ref<SceneNode> InstantiateStartupTemplate(std::string_view owner, std::string_view bundleName,
                                          engine::Transform& parent) {
    std::string error;
    const Ref<Bundle> bundle = ReadBundle(bundleName, error);
    if (!bundle || !error.empty()) {
        Warn(owner, error);
        if (bundle) bundle->Unload(true);
        return nullptr;
    }
    const auto& names = bundle->GetAssetNames();
    if (names.empty()) {
        Warn(owner, "包内没有资源 ");
        bundle->Unload(true);
        return nullptr;
    }
    const Ref<SceneNode> source = bundle->Load<SceneNode>(names.front());
    if (!source) {
        Warn(owner, "包内资源格式异常 SceneNode ");
        bundle->Unload(true);
        return nullptr;
    }
    Ref<SceneNode> screen = source->Clone(&parent);
    // Follows the cloning, and passes false where the failure paths pass true, so that what the
    // clone uses stays loaded.
    bundle->Unload(false);
    return screen;
}

}  // namespace xgame
