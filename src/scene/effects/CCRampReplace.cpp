#include "scene/effects/CCRampReplace.h"

#include <utility>

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/effects/ColorCorrectionRamp.h"

namespace xgame {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;

void CCRampReplace::Describe(engine::TypeBuilder<CCRampReplace>& type) {
    type.StoredProperty<&CCRampReplace::m_AssetName, &CCRampReplace::GetAssetName,
                        &CCRampReplace::SetAssetName>("assetName")
        .StoredProperty<&CCRampReplace::m_ReplaceSaturation, &CCRampReplace::GetReplaceSaturation,
                        &CCRampReplace::SetReplaceSaturation>("replaceSaturation");
}

void CCRampReplace::OnStart() {
    m_ColorCorrectionRamp = GetNode().GetComponent<XImageEffects::ColorCorrectionRamp>();
}

void CCRampReplace::OnDestroy() {
    Release();
}

void CCRampReplace::SetAssetName(const std::string& assetName) {
    if (assetName == m_AssetName) return;
    if (assetName.empty()) Release();
    m_AssetName = assetName;
    m_Loading.Stop();
    if (!m_ColorCorrectionRamp) return;
    if (assetName.empty()) {
        m_ColorCorrectionRamp->replaceTextureRamp = nullptr;
    } else {
        m_Loading = StartRoutine(LoadRamp(assetName));
    }
}

void CCRampReplace::SetReplaceSaturation(float saturation) {
    m_ReplaceSaturation = saturation;
    if (m_ColorCorrectionRamp) m_ColorCorrectionRamp->replaceSaturation = saturation;
}

engine::Routine CCRampReplace::LoadRamp(std::string assetName) {
    if (auto cached = AssetCache::GetRawObject<engine::Texture2D>(assetName)) {
        Hold(std::move(cached));
        co_return;
    }
    const auto loader = AssetUtility::LoadAsset<engine::Texture2D>(assetName);
    if (!loader) co_return;
    const engine::Ref<CCRampReplace> self(this);
    co_await loader;
    // Completion handlers run before this resumes, and may have ended the component.
    if (!self || !loader->GetError().empty()) co_return;
    if (auto texture = loader->GetRawObject<engine::Texture2D>()) Hold(std::move(texture));
}

void CCRampReplace::Hold(engine::Ref<engine::Texture2D> texture) {
    // Each texture handed here carries a reference of its own, also when it is the one already
    // held (named again while another load ran), so the previous one is given back in any case:
    // after the new one is counted, so that a texture held twice is not unloaded in between.
    const engine::Ref<engine::Texture2D> previous = std::exchange(m_Texture, std::move(texture));
    if (m_ColorCorrectionRamp) m_ColorCorrectionRamp->replaceTextureRamp = m_Texture;
    Release(previous);
}

void CCRampReplace::Release() {
    Release(std::exchange(m_Texture, nullptr));
}

void CCRampReplace::Release(const engine::Ref<engine::Texture2D>& texture) {
    if (texture && AssetCache::ContainsRawObject(texture)) AssetUtility::DestroyAsset(texture);
}

}  // namespace xgame
