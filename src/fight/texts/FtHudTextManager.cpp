/*
 * Routes requests for floating texts to named channels and drives those channels each time the
 * fight's text hook runs. OnStart indexes the channels found below this node, publishes the
 * instance, installs the hook and starts loading the font. Create then resolves an anchor and a
 * channel and hands over the rest, while UpdateEx steps the channels and now and then trims their
 * pools. Lookups by name find nothing before OnStart has filled the index.
 */
#include "fight/texts/FtHudTextManager.h"

#include "assets/AssetManager.h"
#include "assets/AssetUtility.h"
#include "core/fight/FtTime.h"
#include "engine/canvas/font/Font.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "fight/frame/FightProgram.h"
#include "fight/texts/FtHudText.h"

namespace xgame::fight {

namespace {

// Pools are trimmed on frames whose number divides by this.
constexpr int kPoolPeriod = 5;

// A free function, so the hook is not tied to one manager. It does nothing while s_Instance is
// empty, which is why it may stay installed after a manager is destroyed.
void UpdateTexts(float deltaTime, float time) {
    if (FtHudTextManager::s_Instance) FtHudTextManager::s_Instance->UpdateEx(deltaTime, time);
}

}  // namespace

void FtHudTextManager::Describe(engine::TypeBuilder<FtHudTextManager>& type) {
    type.Property<&FtHudTextManager::GetTotalHUDTexts>("m_totalHUDTexts")
        .StoredField<&FtHudTextManager::isEnable>("isEnable")
        .Field<&FtHudTextManager::frameNum>("frameNum")
        .StoredField<&FtHudTextManager::fontName>("fontName")
        .Field<&FtHudTextManager::s_Instance>("instance")
        .Field<&FtHudTextManager::s_TextFont>("textFont")
        .Method<&FtHudTextManager::Create>(
            "Create(name, text, combineId, fontRatio, cross, belongKey)")
        .Method<&FtHudTextManager::AutoDirection>("autoDirection(name)")
        .Method<&FtHudTextManager::SetCamera>("SetCamera(camera)")
        .Method<&FtHudTextManager::Show>("Show")
        .Method<&FtHudTextManager::Hide>("Hide")
        .Method<&FtHudTextManager::UpdateEx>("UpdateEx(deltaTime, time)");
}

const std::vector<engine::Ref<FtHudText>>& FtHudTextManager::GetTotalHUDTexts() {
    // A flag rather than a test for an empty list, so a node without channels is not searched
    // again on each call. Channels added after the first call are not picked up.
    if (!m_Collected) {
        m_Collected = true;
        for (FtHudText* channel : GetNode().GetComponentsInChildren<FtHudText>(true))
            m_TotalHUDTexts.emplace_back(channel);
    }
    return m_TotalHUDTexts;
}

// Gives null for an unknown name and also for a channel that has since been destroyed, as its
// handle is then empty.
FtHudText* FtHudTextManager::Find(const std::string& name) const {
    const auto found = m_TotalHudDic.find(name);
    return found == m_TotalHudDic.end() ? nullptr : found->second.Get();
}

void FtHudTextManager::OnStart() {
    for (const auto& channel : GetTotalHUDTexts()) {
        // If two channels share a name, the later one takes the entry; the earlier one is still
        // updated, shown and hidden through the list, but Create cannot reach it.
        if (channel) m_TotalHudDic[channel->nName] = channel;
    }
    s_Instance = this;
    // Installed before the font is dealt with, so the early returns below do not stop the texts
    // from being updated.
    FightProgram::GetHooks().updateTexts = &UpdateTexts;
    if (fontName.empty()) return;
    m_FontLoad = AssetManagement::AssetManager::Instance().LoadBundleAsset<engine::Font>(fontName);
    if (!m_FontLoad) return;
    // Held by this component only: a manager destroyed first leaves the load unheard.
    m_FontLoad->onComplete.Add(this, [this](AssetManagement::AssetInternalLoader& loader) {
        m_FontLoad = nullptr;
        if (const auto font = loader.GetRawObject<engine::Font>()) s_TextFont = font;
    });
}

void FtHudTextManager::OnDestroy() {
    if (s_TextFont) AssetManagement::AssetUtility::DestroyAsset(s_TextFont, 0);
    s_TextFont = nullptr;
    m_FontLoad = nullptr;
    // Clears the instance only if it is still this manager, so one that has started since stays in
    // place.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

// The request is dropped without notice when `combineId` has no bone or `name` has no channel;
// nothing is queued for later.
void FtHudTextManager::Create(const std::string& name, const std::string& text,
                              const std::string& combineId, float fontRatio, float cross,
                              const std::string& belongKey) {
    engine::Transform* anchor = EntityHeadBarBones::GetBone(combineId);
    FtHudText* channel = anchor ? Find(name) : nullptr;
    if (channel) channel->Create(text, anchor, fontRatio, cross, belongKey);
}

// An unknown channel answers false, the same as one with a fixed direction.
bool FtHudTextManager::AutoDirection(const std::string& name) {
    const FtHudText* channel = Find(name);
    return channel && channel->autoDirection;
}

void FtHudTextManager::SetCamera(engine::Camera* camera) {
    for (const auto& channel : GetTotalHUDTexts()) {
        // A null camera is allowed: the channel then looks up the main camera the next time it
        // needs one.
        if (channel) channel->mCamera = camera;
    }
}

void FtHudTextManager::Show() {
    for (const auto& channel : GetTotalHUDTexts()) {
        if (channel) channel->Show();
    }
}

void FtHudTextManager::Hide() {
    for (const auto& channel : GetTotalHUDTexts()) {
        if (channel) channel->Hide();
    }
}

void FtHudTextManager::UpdateEx(float deltaTime, float time) {
    // Switching this off freezes motion, fading and pool trimming together, while Create still
    // adds texts.
    if (!isEnable) return;
    // Decided once before the loop, so the channels are trimmed on the same frames.
    const bool trimPools = XGame::Fight::Util::FtTime::s_FrameCount % kPoolPeriod == 0;
    // By index, each channel held for its step: the list is made once, and a channel destroyed
    // meanwhile stays in it as an empty handle.
    const auto& channels = GetTotalHUDTexts();
    for (std::size_t index = 0; index < channels.size(); ++index) {
        const engine::Ref<FtHudText> channel = channels[index];
        if (!channel) continue;
        channel->UpdateEx(deltaTime, time);
        // Comes after the step, because UpdatePool does nothing while texts are live; a channel
        // whose last text has just finished already counts as idle.
        if (trimPools) channel->UpdatePool(deltaTime, time);
    }
}

}  // namespace xgame::fight
