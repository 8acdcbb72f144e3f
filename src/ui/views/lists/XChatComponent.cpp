/*
 * Shows a chat history in a scroll rect, keeping nodes only for messages near the viewport.
 * m_ChatRecycleList records where messages lie, m_ListItems holds the nodes in use and
 * m_RecyclePool the spare ones of each template. InsertItem takes or clones a node, ShowMessage
 * records and fills it, and CalculatePos places it after the message before and grows the content.
 * Visualise, also run on scrolling, pools nodes that left the band and inserts recorded messages
 * that entered it. Insertions that must wait for a template queue in m_InsertOrder until
 * CheckInsertOrder replays them.
 */
#include "ui/views/lists/XChatComponent.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetUtility.h"
#include "core/XLogger.h"
#include "core/helpers/UIAdpat.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

using AssetManagement::AssetCache;
using AssetManagement::AssetUtility;

namespace {

constexpr const char* kChildTemplate = "cell_tpl";
/// Shown, but never placed.
constexpr int kUnplaced = -1;

}  // namespace

void XChatComponent::Describe(engine::TypeBuilder<XChatComponent>& type) {
    using Self = XChatComponent;
    type.Stored<&Self::m_LimitNum>("m_limitNum")
        .Stored<&Self::m_FontName>("m_fontName")
        .Stored<&Self::m_UpHide>("m_upHide")
        .Stored<&Self::m_LowerHide>("m_lowerHide")
        .Stored<&Self::m_ScorllToTop>("m_ScorllToTop")
        .Field<&Self::onCreateRenderer>("onCreateRenderer")
        .Field<&Self::onRecycleRendererLua>("onRecycleRendererLua")
        .Field<&Self::onUpdateRendererLua>("onUpdateRendererLua")
        .Field<&Self::onRemoveRendererLua>("onRemoveRendererLua")
        .Property<&Self::GetScrollRect>("scrollRect")
        .Method<&Self::InsertItem>("InsertItem(templateIndex, insertIndex)")
        .Method<&Self::CalculatePos>("CalculatePos(isScroll, insertIndex)")
        .Method<&Self::CheckInsertOrder>("CheckInsertOrder(templateIndex)")
        .Method<&Self::ClearAll>("ClearAll");
}

// Looked up on first use and again while none is found; null when the node has no scroll rect.
XScrollRect* XChatComponent::GetScrollRect() {
    if (!m_ScrollRect) m_ScrollRect = GetNode().GetComponent<XScrollRect>();
    return m_ScrollRect ? &*m_ScrollRect : nullptr;
}

void XChatComponent::OnStart() {
    XView::OnStart();
    if (XScrollRect* scroll = GetScrollRect()) {
        scroll->onValueChanged.Add(this, [this](engine::Vector2) { Visualise(); });
    }
}

engine::Ref<engine::SceneNode> XChatComponent::FindTemplate(int templateIndex) {
    if (const auto found = m_TemplateObjDic.find(templateIndex); found != m_TemplateObjDic.end()) {
        return found->second;
    }
    const XScrollRect* scroll = GetScrollRect();
    // With a font name set, only Load fills the map, so null means the template is not loaded.
    // Without one, template 2 is the content's child cell_tpl2.
    if (!m_FontName.empty() || !scroll || !scroll->content) return nullptr;
    engine::Transform* child =
        scroll->content->Find(kChildTemplate + std::to_string(templateIndex));
    if (!child) return nullptr;
    return m_TemplateObjDic[templateIndex] = &child->GetNode();
}

// True means the message was shown now; false that it was queued or that there is no content to
// hold it.
bool XChatComponent::InsertItem(int templateIndex, int insertIndex) {
    const XScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->content) return false;
    const engine::Ref<engine::SceneNode> templateNode = FindTemplate(templateIndex);
    // Any load under way queues every insertion, even one whose template is ready, so that
    // messages keep their order.
    if (!templateNode || !m_Loading.empty()) {
        m_InsertOrder.push_back({templateIndex, insertIndex});
        if (!templateNode && !m_Loading.contains(templateIndex)) LoadTemplate(templateIndex);
        return false;
    }
    Node node = m_RecyclePool[templateIndex].Take();
    if (!node) {
        const engine::Ref<engine::SceneNode> made = templateNode->Clone(&*scroll->content);
        made->GetTransform().SetAsFirstSibling();
        node = std::make_shared<XChatNode>();
        node->SetData(templateIndex, made, templateNode);
        // Fires for new clones only; a node from the pool goes straight to the update event.
        onCreateRenderer(*node);
    }
    ShowMessage(node, insertIndex);
    return true;
}

void XChatComponent::ShowMessage(const Node& node, int insertIndex) {
    // A known index is a message coming back into view, so it takes its recorded place and size.
    // An unknown one is new and gets a record that is not placed yet.
    if (const XChatRecycleData* record = m_ChatRecycleList.Find(insertIndex)) {
        node->Active(insertIndex, m_ChatRecycleList.GetPos(*record).y, record->size);
    } else {
        // Room is made first: with a limit of 50 and 50 records, the oldest goes before the new
        // one is added.
        CheckPushFront();
        m_ChatRecycleList.Add(node->GetTemplateIndex(), insertIndex);
        node->Active(insertIndex, 0, {});
    }
    m_ListItems.push_back(node);
    // The listener runs before CalculatePos reads the node's size, so what it fills in can count.
    onUpdateRendererLua(node->GetInstanceID());
    CalculatePos(m_IsScroll, insertIndex);
}

void XChatComponent::CalculatePos(bool scroll, int insertIndex) {
    if (insertIndex == kUnplaced) return;
    const XChatRecycleData* record = m_ChatRecycleList.Find(insertIndex);
    // Each message is placed once; going on would add its height to the content again.
    if (record && record->isCalculatePos) return;
    m_IsScroll = scroll;
    XScrollRect* scrollRect = GetScrollRect();
    if (m_ListItems.empty() || !m_Loading.empty() || !scrollRect || !scrollRect->content) return;
    const auto follow = [&] {
        if (!m_IsScroll) return;
        m_ScorllToTop ? scrollRect->ScrollToTop(0) : scrollRect->ScrollToBottom(0);
    };
    follow();
    Visualise();

    const Node current = FindShown(insertIndex);
    if (!current || !current->GetTransform()) return;
    // The message before may have given its object back; its record still knows where it is.
    engine::Vector3 previousPosition;
    engine::Vector2 previousSize;
    const XChatRecycleData* previous = m_ChatRecycleList.Find(insertIndex - 1);
    // The record is preferred to the node. With neither, the defaults stand, as for a first
    // message.
    if (previous && previous->isCalculatePos) {
        previousPosition = m_ChatRecycleList.GetPos(*previous);
        previousSize = previous->size;
    } else if (const Node shown = FindShown(insertIndex - 1); shown && shown->GetTransform()) {
        previousPosition = shown->GetTransform()->GetLocalPosition();
        previousSize = shown->GetTransform()->GetSizeDelta();
    }
    current->CalculatePos(previousPosition, previousSize);

    m_ContentSizeY += current->GetTransform()->GetSizeDelta().y;
    engine::Transform& content = *scrollRect->content;
    // The content is never shorter than this component: 120 units of messages in a height of 600
    // still give 600.
    content.SetSizeDelta(
        {content.GetSizeDelta().x, std::max(m_ContentSizeY, GetTransform().GetRect().height)});
    // Copies the nodes' places into the records, from which a message is shown again after its
    // node has gone to another.
    for (const Node& node : m_ListItems) {
        if (!node->GetTransform()) continue;
        m_ChatRecycleList.Place(node->GetIndex(), node->GetTransform()->GetLocalPosition(),
                                node->GetTransform()->GetSizeDelta());
    }
    // The content has grown since the first scroll, so its end and the band of messages to show
    // have both moved.
    follow();
    Visualise();
}

XChatComponent::Node XChatComponent::FindShown(int insertIndex) const {
    // Searches from the back, where the node added last is found first.
    const auto found =
        std::find_if(m_ListItems.rbegin(), m_ListItems.rend(),
                     [&](const Node& node) { return node->GetIndex() == insertIndex; });
    return found != m_ListItems.rend() ? *found : nullptr;
}

void XChatComponent::Visualise() {
    XScrollRect* scroll = GetScrollRect();
    if (!scroll || !scroll->content) return;
    const float height = scroll->GetViewRect().GetRect().height;
    const float scale = UIAdpat::GetAdpTargetScale();
    // With a height of 600, m_LowerHide 100, m_UpHide 50 and scale 1, the band runs from 100 down
    // to -650 in viewport space. Only a message's position is tested against it, not its height.
    const float bandTop = static_cast<float>(m_LowerHide) * scale;
    const float bandBottom = -height - static_cast<float>(m_UpHide) * scale;
    const engine::Matrix4 toViewport = GetContentToViewport();
    const auto toBand = [&](engine::Vector3 position) {
        return toViewport.TransformPoint(position).y;
    };
    const auto isInBand = [&](const XChatRecycleData& record) {
        const float y = toBand(m_ChatRecycleList.GetPos(record));
        return y >= bandBottom && y <= bandTop;
    };

    std::vector<int> shown;
    std::vector<Node> leaving;
    for (const Node& node : m_ListItems) {
        const XChatRecycleData* record = m_ChatRecycleList.Find(node->GetIndex());
        // A message not placed yet has no position to test, so its node stays.
        if (!record || !record->isCalculatePos) continue;
        if (isInBand(*record)) {
            shown.push_back(node->GetIndex());
        } else {
            leaving.push_back(node);
        }
    }
    // Done after the loop, because Pool erases from the m_ListItems being walked.
    for (const Node& node : leaving) Pool(node);

    std::ranges::sort(shown);
    std::vector<int> entering;
    m_ChatRecycleList.FindInBand(bandTop, bandBottom, toBand, [&](const XChatRecycleData& record) {
        if (!std::ranges::binary_search(shown, record.insertIndex)) {
            entering.push_back(record.insertIndex);
        }
    });
    // Listeners may change the history, so each record is looked up again.
    for (const int index : entering) {
        const XChatRecycleData* record = m_ChatRecycleList.Find(index);
        if (!record || !record->isCalculatePos || !isInBand(*record)) continue;
        // This leads back into CalculatePos, which returns early because the record is already
        // placed, so the pass does not recurse.
        InsertItem(record->templateIndex, index);
    }
}

// Maps content space to world space and then to the viewport's. The caller must have checked the
// scroll rect and its content, which are dereferenced here.
engine::Matrix4 XChatComponent::GetContentToViewport() {
    XScrollRect& scroll = *GetScrollRect();
    return scroll.GetViewRect().GetWorldToLocal() * scroll.content->GetLocalToWorld();
}

// Pass a handle of your own, not a reference into m_ListItems: the erase moves the elements of
// that list.
void XChatComponent::Pool(const Node& node) {
    std::erase(m_ListItems, node);
    m_RecyclePool[node->GetTemplateIndex()].Push(node);
    node->Recycle();
}

void XChatComponent::CheckPushFront() {
    // A limit of 0 or less keeps the whole history.
    if (m_LimitNum <= 0 || m_ChatRecycleList.Size() < m_LimitNum) return;
    const int oldest = m_ChatRecycleList.DropOldest();
    // Taken afresh from the records, so the dropped message's height no longer counts.
    m_ContentSizeY = m_ChatRecycleList.GetHeight();
    onRemoveRendererLua(oldest);
    if (const Node node = FindShown(oldest)) Pool(node);
    // The history moved up by the dropped message's height; only the shown messages follow.
    for (const Node& node : m_ListItems) {
        const XChatRecycleData* record = m_ChatRecycleList.Find(node->GetIndex());
        if (!record) continue;
        node->Active(node->GetIndex(), std::nearbyint(m_ChatRecycleList.GetPos(*record).y),
                     record->size);
        node->MarkTextDirty();
    }
}

void XChatComponent::LoadTemplate(int templateIndex) {
    // Templates of a child's name cannot be loaded.
    if (m_FontName.empty()) {
        return XLogger::WarningFormat("XChatComponent has no template {0}{1}", kChildTemplate,
                                      templateIndex);
    }
    // Marked before the routine starts, so that even a load that ends at once finds its mark to
    // erase.
    m_Loading.insert(templateIndex);
    StartRoutine(Load(templateIndex));
}

engine::Routine XChatComponent::Load(int templateIndex) {
    const std::string assetName = engine::Format("{0}{1}.preset", m_FontName, templateIndex);
    const auto loader = AssetUtility::LoadAsset<engine::SceneNode>(assetName, false);
    engine::Ref<engine::SceneNode> loaded;
    // No loader at all counts as a failed load.
    if (loader) {
        co_await loader;
        if (loader->GetError().empty()) {
            loaded = loader->GetRawObject<engine::SceneNode>();
        } else {
            engine::LogInfo(loader->GetError());
        }
    }
    // The mark goes first, since CheckInsertOrder does nothing while any is left.
    m_Loading.erase(templateIndex);
    if (loaded) {
        m_TemplateObjDic[templateIndex] = loaded;
    } else {
        // What waited for a template that will not come is dropped; a later insertion tries again.
        std::erase_if(m_InsertOrder, [&](const XChatInsertData& waiting) {
            return waiting.templateIndex == templateIndex;
        });
    }
    CheckInsertOrder(templateIndex);
}

// The index is not used: when two templates load, the first to finish replays nothing and the last
// replays every waiting insertion.
void XChatComponent::CheckInsertOrder(int) {
    if (!m_Loading.empty()) return;
    // Insertions that must wait again stay for the next replay instead of being tried for ever.
    for (const XChatInsertData& waiting : std::exchange(m_InsertOrder, {})) {
        // One that needs another template starts its load, and those after it queue again in the
        // same order.
        InsertItem(waiting.templateIndex, waiting.insertIndex);
    }
}

void XChatComponent::ClearAll() {
    StopAllRoutines();
    // A stopped routine never erases its own mark, and a mark left behind would queue every later
    // insertion.
    m_Loading.clear();
    std::vector<Node> placed;
    for (const Node& node : m_ListItems) {
        const XChatRecycleData* record = m_ChatRecycleList.Find(node->GetIndex());
        if (record && record->isCalculatePos) placed.push_back(node);
    }
    for (const Node& node : placed) Pool(node);
    m_ListItems.clear();
    m_ChatRecycleList.Clear();
    m_ContentSizeY = 0;
}

void XChatComponent::ClearEvent() {
    XView::ClearEvent();
    onCreateRenderer.Clear();
    onRecycleRendererLua.Clear();
    onUpdateRendererLua.Clear();
    onRemoveRendererLua.Clear();
}

void XChatComponent::OnDestroy() {
    // Listeners go first, so destroying the nodes below calls none of them.
    engine::Guarded([this] { ClearEvent(); });
    StopAllRoutines();
    m_Loading.clear();
    for (auto& [templateIndex, pool] : m_RecyclePool) {
        for (const Node& node : pool.TakeAll()) node->Destroy();
    }
    m_RecyclePool.clear();
    for (const Node& node : std::exchange(m_ListItems, {})) node->Destroy();
    m_InsertOrder.clear();
    for (const auto& [templateIndex, templateNode] : std::exchange(m_TemplateObjDic, {})) {
        // Only templates held by the asset cache are given back; one found as a child belongs to
        // the content.
        if (templateNode && AssetCache::ContainsRawObject(*templateNode)) {
            AssetUtility::DestroyAsset(templateNode);
        }
    }
    m_ChatRecycleList.Clear();
    XView::OnDestroy();
}

}  // namespace xgame::XGUI
