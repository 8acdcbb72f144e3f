/*
 * Binds one message object to its template and moves it through a chat list. SetData attaches the
 * scene object and finds its text, then Active or CalculatePos lays it out and places it, and
 * Recycle parks it until it is shown again. The placing and parking methods do nothing while there
 * is no transform.
 */
#include "ui/views/lists/XChatNode.h"

#include <string>

#include "engine/canvas/layout/Layout.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/text/emoji/XInlineText.h"

namespace xgame::XGUI {

void XChatNode::Describe(engine::TypeBuilder<XChatNode>& type) {
    type.Property<&XChatNode::GetTemplateIndex>("templateIndex")
        .Property<&XChatNode::GetTransform>("rectTransform")
        .Property<&XChatNode::GetHrefText>("hreftext");
}

void XChatNode::SetData(int templateIndex, const engine::Ref<engine::SceneNode>& sceneNode,
                        const engine::Ref<engine::SceneNode>& templateNode) {
    // The index passes through unchanged; Active assigns the real one when a message is shown.
    ListItemRenderer::SetData(m_Index, sceneNode);
    m_TemplateIdex = templateIndex;
    if (!sceneNode) return;
    engine::Transform& transform = sceneNode->GetTransform();
    transform.SetLocalScale({1, 1, 1});
    transform.SetAnchoredPosition({});
    sceneNode->SetName(std::to_string(m_InstanceID));
    if (!m_OriginRectTransform && templateNode)
        m_OriginRectTransform = &templateNode->GetTransform();
    // Looked up while the object may still be inactive, so only active texts are found.
    m_HrefText = sceneNode->GetComponentInChildren<EmojiText::XInlineText>();
    sceneNode->SetActive(true);
}

void XChatNode::Active(int index, float posY, engine::Vector2 size) {
    m_Index = index;
    if (!m_Transform) return;
    // Starting from the template's size keeps the size of the previously shown message from
    // carrying over.
    if (m_OriginRectTransform) m_Transform->SetSizeDelta(m_OriginRectTransform->GetSizeDelta());
    // A zero size means none is given, so the layout decides; {300, 80} would be applied without a
    // rebuild.
    if (size != engine::Vector2()) {
        m_Transform->SetSizeDelta(size);
    } else {
        engine::Layout::RebuildNow(*m_Transform);
    }
    const engine::Vector3 position = m_Transform->GetLocalPosition();
    m_Transform->SetLocalPosition({position.x, posY, position.z});
}

void XChatNode::CalculatePos(engine::Vector3 previousPosition, engine::Vector2 previousSize) {
    if (!m_Transform) return;
    engine::Layout::RebuildNow(*m_Transform);
    MarkTextDirty();
    // Y grows upwards: below a message at -120 that is 80 high, this one goes to -200.
    m_Transform->SetLocalPosition(
        {m_Transform->GetLocalPosition().x, previousPosition.y - previousSize.y, 0});
}

void XChatNode::MarkTextDirty() {
    if (m_HrefText) m_HrefText->SetVerticesDirty();
}

void XChatNode::Recycle() {
    if (!m_Transform) return;
    const engine::Vector3 position = m_Transform->GetLocalPosition();
    m_Transform->SetLocalPosition({position.x, kParkingY, position.z});
    if (m_HrefText) m_HrefText->SetText("");
}

}  // namespace xgame::XGUI
