/*
 * Gives scripts the fields of a tree node: the stored ones are read from the JSON text, while key,
 * index, count, layer and the parent links are filled in by XListTreeView::Analyse as it walks the
 * tree.
 */
#include "ui/views/tree/TreeItemInfo.h"

#include "engine/script/TypeBuilder.h"
#include "ui/views/tree/TreeItem.h"

namespace xgame::XGUI {

void TreeItemInfo::Describe(engine::TypeBuilder<TreeItemInfo>& type) {
    using I = TreeItemInfo;
    type.StoredField<&I::title>("title")
        .StoredField<&I::multiple>("multiple")
        .StoredField<&I::layerSele>("layerSele")
        .StoredField<&I::notclickCancel>("notclickCancel")
        .StoredField<&I::list>("list")
        .Property<&I::key>("key")
        .Property<&I::index>("index")
        .Property<&I::count>("count")
        .Property<&I::layer>("layer")
        .Property<&I::GetParent>("parent")
        .Property<&I::GetParentItem>("parent_item");
}

}  // namespace xgame::XGUI
