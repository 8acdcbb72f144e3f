#include "ui/views/tree/XListTreeView.h"

#include <algorithm>

#include "core/XLogger.h"
#include "core/nodes/EngineExtension.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"

namespace xgame::XGUI {

using engine::Vector2;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTopLeft{0, 1};
const Vector2 kDefaultTemplateSize{200, 20};

engine::Transform& MakeChild(const char* name, engine::Transform& parent) {
    const auto node = engine::SceneNode::Create(name);
    EngineExtension::SetParentOEx(node->GetTransform(), &parent);
    return node->GetTransform().EnsureRect();
}

/// Takes the root's own fields from `from`, which holds the newly read tree.
void Adopt(TreeItemInfo& root, TreeItemInfo& from) {
    root.title = std::move(from.title);
    root.multiple = from.multiple;
    root.layerSele = from.layerSele;
    root.notclickCancel = from.notclickCancel;
    root.list = std::move(from.list);
}

}  // namespace

void XListTreeView::Describe(engine::TypeBuilder<XListTreeView>& type) {
    using V = XListTreeView;
    type.StoredField<&V::templates>("templates")
        .StoredField<&V::m_scrollRect>("m_scrollRect")
        .StoredField<&V::m_content>("m_content")
        .StoredField<&V::m_viewPort>("m_viewPort")
        .StoredField<&V::layout>("layout")
        .StoredField<&V::m_top>("m_top")
        .StoredField<&V::m_botton>("m_botton")
        .StoredField<&V::m_right>("m_right")
        .StoredField<&V::m_left>("m_left")
        .StoredField<&V::m_autoSelFirst>("m_autoSelFirst")
        .StoredField<&V::m_scrollToSelect>("m_scrollToSelect")
        .Field<&V::onItemClick>("onItemClick")
        .Field<&V::onItemSelected>("onItemSelected")
        .Field<&V::onItemPlayTween>("onItemPlayTween")
        .Field<&V::onShowItem>("onShowItem")
        .Field<&V::onCircleItem>("onCircleItem")
        .Method<&V::SetData>("SetData(listJson)")
        .Method<&V::GetTreeItem>("GetTreeItem(key)")
        .Method<&V::SetSeleIndex>("SetSeleIndex(key)")
        .Method<&V::CancelSelected>("CancelSelected")
        .Method<&V::LayerNotClick>("LayerNotClick(layer, sele)")
        .Method<&V::ForceCountLayer>("ForceCountLayer")
        .Method<&V::OnScrollToItem>("OnScrollToItem(key)")
        .Method<&V::ScrollToTop>("ScrollToTop(smothTime)")
        .Method<&V::ScrollToBottom>("ScrollToBottom(smothTime)")
        .Method<&V::ClearItems>("ClearItems")
        .Method<&V::Setup>("Start");
}

XListTreeView::XListTreeView() = default;

void XListTreeView::SetData(const std::optional<std::string>& listJson) {
    if (!listJson) return;
    invalidDraw = true;
    if (*listJson == n_treeJson) {
        invalidUpdate = true;
        return;
    }
    n_treeJson = *listJson;
    invalidDatas = true;
}

XListTreeView::Item XListTreeView::GetTreeItem(const std::string& key) const {
    const auto found = n_totalItem.find(key);
    return found == n_totalItem.end() ? nullptr : found->second;
}

void XListTreeView::SetSeleIndex(const std::optional<std::string>& key) {
    if (key && !key->empty()) invalid_seleIndex_step1 = *key;
}

void XListTreeView::CancelSelected() {
    invaildCancelSele = true;
    layerNotClickMap.clear();
    invalid_seleIndex_step1.clear();
    invalid_seleIndex_step2.clear();
    invalidDraw = true;
}

void XListTreeView::LayerNotClick(int layer, bool sele) {
    layerNotClickMap.try_emplace(layer, sele);
}

void XListTreeView::OnScrollToItem(const std::optional<std::string>& key) {
    if (key && !key->empty()) invaild_scrollToItm = *key;
}

void XListTreeView::ScrollToTop(float smothTime) {
    invaild_scrollTop = true;
    smoothTime = smothTime;
}

void XListTreeView::ScrollToBottom(float smothTime) {
    invaild_scrollBotton = true;
    smoothTime = smothTime;
}

void XListTreeView::ClearEvent() {
    XView::ClearEvent();
    // Only its own listener: the scroll rect may serve others too.
    if (m_scrollRect) m_scrollRect->onValueChanged.RemoveAll(this);
    onItemClick = nullptr;
    onItemSelected = nullptr;
    onItemPlayTween = nullptr;
    onShowItem = nullptr;
    onCircleItem = nullptr;
}

void XListTreeView::Setup() {
    engine::Transform& self = GetTransform().EnsureRect();
    if (templates.empty()) {
        engine::Transform& row = MakeChild("template", self);
        row.GetNode().AddComponent<XButton>();
        row.SetSizeDelta(kDefaultTemplateSize);
        // It only serves to be copied.
        row.GetNode().SetActive(false);
        templates.emplace_back().template_ = &row.GetNode();
    }
    if (!m_viewPort) {
        m_viewPort = &MakeChild("ViewPort", self);
        m_viewPort->GetNode().AddComponent<engine::RectMask>();
        m_viewPort->SetAnchorMin({0, 0});
        m_viewPort->SetAnchorMax({1, 1});
        m_viewPort->SetPivot(kTopLeft);
        m_viewPort->SetSizeDelta({0, 0});
    }
    if (!m_content) {
        m_content = &MakeChild("Content", *m_viewPort);
        m_content->SetAnchorMin(kTopLeft);
        m_content->SetAnchorMax(kTopLeft);
        m_content->SetPivot(kTopLeft);
        m_content->SetAnchoredPosition({0, 0});
    }
    if (m_scrollRect) {
        m_scrollRect->onValueChanged.RemoveAll(this);
        m_scrollRect->onValueChanged.Add(this, &XListTreeView::OnScroll);
    }
    UpdateViewRect();
}

void XListTreeView::OnWake() {
    XView::OnWake();
    m_transform = &GetTransform().EnsureRect();
    m_transform->SetAnchorMin(kCentre);
    m_transform->SetAnchorMax(kCentre);
    m_transform->SetPivot(kCentre);
}

void XListTreeView::OnDestroy() {
    XView::OnDestroy();
    m_viewPort = nullptr;
    m_scrollRect = nullptr;
    m_content = nullptr;
    templates.clear();
}

void XListTreeView::OnFrame() {
    // Laid out at once, so that the rows are tested for view where they will stand.
    if (std::exchange(invalidDatas, false) && DataPass()) CountAbsoluteCoordinates();
    if (std::exchange(invaildCancelSele, false)) CancelPass();
    if (std::exchange(invalidUpdate, false)) {
        for (const auto& [key, item] : n_totalItem) {
            if (item->isOpen && item->sceneNode) item->needFresh = true;
        }
    }
    if (std::exchange(invalidView, false) || invalidDraw) Visualise();
    if (std::exchange(invalidDraw, false)) {
        CountAbsoluteCoordinates();
        onItemPlayTween();
        return;
    }
    RunRequests();
}

bool XListTreeView::DataPass() {
    auto read = std::make_shared<TreeItemInfo>();
    if (n_treeData) {
        read->title = n_treeData->title;
        read->multiple = n_treeData->multiple;
        read->layerSele = n_treeData->layerSele;
        read->notclickCancel = n_treeData->notclickCancel;
    }
    try {
        engine::Store<TreeItemInfo>::Read(*read, engine::Json::Parse(n_treeJson), {});
    } catch (const std::exception& error) {
        // Once for each text; the rows stay as they were.
        XLogger::ERROR(std::string("XListTreeView.SetData: ") + error.what());
        return false;
    }
    if (!n_treeData) n_treeData = std::make_shared<TreeItemInfo>();
    Adopt(*n_treeData, *read);

    n_count = 0;
    n_totalKeys.clear();
    n_countKeys.clear();
    Analyse(n_treeData, 0, topKey, 0, nullptr, nullptr);

    std::vector<std::string> stale;
    for (const auto& [key, item] : n_totalItem) {
        if (!n_totalKeys.contains(key)) stale.push_back(key);
    }
    // In order of key, so that rows go back to their pools the same way each run.
    std::ranges::sort(stale);
    for (const std::string& key : stale) {
        const Item item = n_totalItem.at(key);
        item->SetSelected(false);
        item->isOpen = false;
        n_totalItem.erase(key);
        Retire(item);
    }
    // A layer's selection that left with its row would otherwise name no row.
    std::erase_if(n_layerSeleMap, [this](const auto& entry) {
        return !entry.second.empty() && !n_totalItem.contains(entry.second);
    });
    return true;
}

void XListTreeView::Analyse(const Info& info, int index, const std::string& key, int layer,
                            const Info& parent, const Item& parentItem) {
    if (key != topKey) {
        ++n_count;
        n_countKeys.push_back(key);
    }
    info->key = key;
    info->count = n_count;
    info->layer = layer;
    info->parent = parent;
    info->index = index;
    if (parentItem) info->parent_item = parentItem;
    n_totalKeys.insert(key);

    Item& item = n_totalItem[key];
    if (!item) {
        if (loops2.empty()) {
            item = std::make_shared<TreeItem>();
        } else {
            item = loops2.front();
            loops2.pop_front();
        }
        if (ListTreeObj* row = key != topKey ? GetTemplate(layer) : nullptr) {
            item->defaultSize = row->GetSize();
            item->gap = row->gap;
        }
    }
    const Item self = item;
    if (layer <= 1) self->isOpen = true;
    self->needFresh = true;
    self->SetInfo(info);

    std::erase(info->list, nullptr);
    const auto children = static_cast<int>(info->list.size());
    auto& selected = self->selectIndex;
    if (children == 0) {
        selected.clear();
    } else if (info->multiple) {
        std::erase_if(selected, [children](int at) { return at < 0 || at >= children; });
    } else if (selected.size() != 1 || selected[0] < 0 || selected[0] >= children) {
        selected.clear();
    }
    for (int i = 0; i < children; ++i) {
        const std::string childKey =
            key == topKey ? std::to_string(i) : key + "_" + std::to_string(i);
        Analyse(info->list[i], i, childKey, layer + 1, info, self);
    }
}

void XListTreeView::Retire(const Item& item) {
    if (item->sceneNode) ParkRow(*item);
    item->Hide();
    item->SetInfo(nullptr);
    loops2.push_back(item);
}

ListTreeObj* XListTreeView::GetTemplate(int layer) {
    if (templates.empty()) return nullptr;
    // Layers below the list use its last template.
    const std::size_t at = layer < 1 ? 0 : static_cast<std::size_t>(layer - 1);
    return &templates[std::min(at, templates.size() - 1)];
}

int XListTreeView::LayerOf(const TreeItem& item) const {
    return item.GetInfo() ? item.GetInfo()->layer : 0;
}

}  // namespace xgame::XGUI
