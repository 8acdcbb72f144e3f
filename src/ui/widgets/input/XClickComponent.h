#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Tells scripts when the user clicks outside its subtree and outside a list of others, so that a
/// pop-up can close.
class XClickComponent : public engine::Component {
public:
    using CloseEventLua = engine::Callback<void()>;
    using Nodes = std::vector<engine::Ref<engine::SceneNode>>;

    static void Describe(engine::TypeBuilder<XClickComponent>& type);

    /// Clicks inside this node's subtree count as inside too.
    void AddIngoreList(engine::SceneNode& node);
    CloseEventLua& GetCloseFunc() { return m_CloseFunc; }
    const Nodes& GetIngoreList() const { return m_IngoreList; }

    bool isEnable = false;

protected:
    void OnDestroy() override;

private:
    void OnFrame() override;
    bool IsClicked() const;
    void ClickFunc();

    CloseEventLua m_CloseFunc;
    Nodes m_IngoreList;
};

}  // namespace xgame::XGUI
