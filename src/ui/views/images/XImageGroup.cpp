/*
 * Holds a list of image nodes and one name suffix, and renames the sprites of all listed images
 * when the suffix changes. Nodes come from the template or register themselves on waking; each
 * works out its own asset name from the suffix.
 */
#include "ui/views/images/XImageGroup.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XImage.h"
#include "ui/views/images/XImageNode.h"

namespace xgame::XGUI {

void XImageGroup::Describe(engine::TypeBuilder<XImageGroup>& type) {
    type.Stored<&XImageGroup::m_NameSuffix>("m_nameSuffix")
        .Stored<&XImageGroup::m_Objects>("m_Objects")
        .Property<&XImageGroup::GetNameSuffix, &XImageGroup::SetNameSuffix>("nameSuffix")
        .Method<&XImageGroup::RegisterGroup>("RegisterGroup(node)");
}

void XImageGroup::SetNameSuffix(const std::optional<std::string>& suffix) {
    // Null counts as the empty suffix, and setting the current suffix again does nothing.
    if (suffix.value_or("") == m_NameSuffix) return;
    m_NameSuffix = suffix.value_or("");
    // The empty suffix is still stored, so going from "red" to "" and back to "red" sets the names
    // a second time.
    if (m_NameSuffix.empty()) return;
    // By index, since setting a name can run scripts that register more images.
    for (std::size_t i = 0; i < m_Objects.engineObjects.size(); ++i) {
        XImageNode* node = m_Objects.engineObjects[i].GetNode();
        if (node && node->image) node->image->SetSpriteAssetName(node->GetSuffixName(m_NameSuffix));
    }
}

void XImageGroup::RegisterGroup(XImageNode& node) {
    auto& entries = m_Objects.engineObjects;
    // Asking through GetNode also resolves entries that the template lists by their image alone,
    // so such a node is not added twice when it registers.
    const bool isKnown = std::ranges::any_of(entries, [&](auto& entry) {
        return entry.GetNode() && entry.GetNode()->GetInstanceID() == node.GetInstanceID();
    });
    if (isKnown) return;
    auto& entry = entries.emplace_back();
    entry.name = node.GetName();
    entry.target = engine::Ref<engine::SceneNode>(&node.GetNode());
    // With the node set directly, GetNode has no need to search through the target.
    entry.node = &node;
}

void XImageGroup::OnDestroy() {
    m_Objects.engineObjects.clear();
}

}  // namespace xgame::XGUI
