#pragma once

#include "engine/math/Vector2.h"
#include "ui/views/lists/ListItemRenderer.h"

namespace xgame::XGUI {

namespace EmojiText {
class XInlineText;
}

/// One message object of a chat list, reused for the messages of its template.
class XChatNode : public ListItemRenderer {
public:
    static void Describe(engine::TypeBuilder<XChatNode>& type);

    /// Takes an object made from `templateNode` and names it after its instance id.
    void SetData(int templateIndex, const engine::Ref<engine::SceneNode>& sceneNode,
                 const engine::Ref<engine::SceneNode>& templateNode);
    /// Shows message `index` at `posY`, at `size` or else at the size its layout asks for.
    void Active(int index, float posY, engine::Vector2 size);
    /// Lays it out, and places it below the message of that position and size.
    void CalculatePos(engine::Vector3 previousPosition, engine::Vector2 previousSize);
    /// Has its emoji and link text rebuilt where it now stands.
    void MarkTextDirty();
    /// Parks it far below, with an empty text.
    void Recycle();

    int GetTemplateIndex() const { return m_TemplateIdex; }
    const engine::Ref<EmojiText::XInlineText>& GetHrefText() const { return m_HrefText; }

private:
    static constexpr float kParkingY = -9191589;

    int m_TemplateIdex = 0;
    engine::Ref<EmojiText::XInlineText> m_HrefText;
    engine::Ref<engine::Transform> m_OriginRectTransform;
};

}  // namespace xgame::XGUI
