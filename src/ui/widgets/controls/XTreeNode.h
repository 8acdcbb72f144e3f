#pragma once

#include "engine/world/Component.h"

namespace xgame::XGUI {

class XButton;
class XImage;
class XText;

/// Gives the button of a tree row the look of a parent row or of a child row.
class XTreeNode : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XTreeNode>& type);

    void ChangeState(bool hasChild);

protected:
    void OnWake() override;

private:
    engine::Ref<XButton> m_XButton;
    engine::Ref<XImage> m_Normal;
    engine::Ref<XImage> m_NormalSelect;
    engine::Ref<XText> m_NormalLabel;
    engine::Ref<XImage> m_ChildNormal;
    engine::Ref<XImage> m_ChildNormalSelect;
    engine::Ref<XText> m_ChildLabel;
};

}  // namespace xgame::XGUI
