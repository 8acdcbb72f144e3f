#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::XGUI {

class TreeItem;

/// One node of a tree that a script describes in JSON. The selection flags govern the node's
/// children; the view fills in the rest.
class TreeItemInfo : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<TreeItemInfo>& type);

    std::shared_ptr<TreeItemInfo> GetParent() const { return parent.lock(); }
    std::shared_ptr<TreeItem> GetParentItem() const { return parentItem.lock(); }
    /// Whether it has children.
    bool HasList() const { return !list.empty(); }

    std::string title;
    /// Its children may be selected together.
    bool multiple = false;
    /// A selection among its children is exclusive across their whole layer.
    bool layerSele = false;
    /// A selected child is not deselected by a second click.
    bool notclickCancel = false;
    std::vector<std::shared_ptr<TreeItemInfo>> list;

    std::string key;
    int index = 0;
    int count = 0;
    int layer = 0;
    std::weak_ptr<TreeItemInfo> parent;
    std::weak_ptr<TreeItem> parentItem;
};

}  // namespace xgame::XGUI
