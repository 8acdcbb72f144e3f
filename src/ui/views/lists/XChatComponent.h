#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"
#include "engine/world/Routine.h"
#include "ui/views/XView.h"
#include "ui/views/lists/ChatHistory.h"
#include "ui/views/lists/ListItemPool.h"
#include "ui/views/lists/XChatNode.h"

namespace xgame::XGUI {

class XScrollRect;

/// A chat history: messages of several templates stacked from the top in the order of their
/// insert indices. Only messages near the view keep an object; the others give theirs back to
/// their template's pool and take one again when they scroll near.
class XChatComponent : public XView {
public:
    using ChatViewEvent = engine::Callback<void(XChatNode& node)>;
    using ChatViewtLua = engine::Callback<void(int value)>;

    using XChatRecycleData = ChatHistory::Record;

    /// An insertion that waits for its template.
    struct XChatInsertData {
        int templateIndex = 0;
        int insertIndex = 0;
    };

    static void Describe(engine::TypeBuilder<XChatComponent>& type);

    /// False when the message waits for a template to load.
    bool InsertItem(int templateIndex, int insertIndex);
    /// Places that message below the one before it; `isScroll` becomes the default of insertions.
    void CalculatePos(bool isScroll, int insertIndex);
    /// Replays the waiting insertions once no template is loading.
    void CheckInsertOrder(int templateIndex);
    /// Forgets every message, but keeps the templates, the pooled objects and the waiting
    /// insertions.
    void ClearAll();
    void ClearEvent() override;
    XScrollRect* GetScrollRect();

    ChatViewEvent onCreateRenderer;
    /// Never fired.
    ChatViewtLua onRecycleRendererLua;
    ChatViewtLua onUpdateRendererLua;
    ChatViewtLua onRemoveRendererLua;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Node = std::shared_ptr<XChatNode>;

    engine::Ref<engine::SceneNode> FindTemplate(int templateIndex);
    void LoadTemplate(int templateIndex);
    engine::Routine Load(int templateIndex);
    void ShowMessage(const Node& node, int insertIndex);
    void Visualise();
    /// What turns a position in the content into one in the viewport.
    engine::Matrix4 GetContentToViewport();
    void Pool(const Node& node);
    void CheckPushFront();
    Node FindShown(int insertIndex) const;

    int m_LimitNum = 0;
    std::string m_FontName;
    int m_UpHide = 200;
    int m_LowerHide = 150;
    bool m_ScorllToTop = false;

    std::vector<Node> m_ListItems;
    std::map<int, ListItemPool<XChatNode>> m_RecyclePool;
    /// The templates that are loading.
    std::set<int> m_Loading;
    bool m_IsScroll = true;
    float m_ContentSizeY = 0;
    engine::Ref<XScrollRect> m_ScrollRect;
    std::map<int, engine::Ref<engine::SceneNode>> m_TemplateObjDic;
    std::vector<XChatInsertData> m_InsertOrder;
    ChatHistory m_ChatRecycleList;
};

}  // namespace xgame::XGUI
