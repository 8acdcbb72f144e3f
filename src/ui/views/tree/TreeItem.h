#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::XGUI {

class TreeItemInfo;
class XButton;

/// The state of one row of a tree, kept by key across changes of the data. While the row is shown
/// it holds a row object with a button.
class TreeItem : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<TreeItem>& type);

    const std::shared_ptr<TreeItemInfo>& GetInfo() const { return m_Info; }
    void SetInfo(std::shared_ptr<TreeItemInfo> info);
    bool IsSelected() const { return m_Selected; }
    /// Also sets the attached button, with its callbacks.
    void SetSelected(bool selected);
    /// The attached button's; false, and ignored, while no row is shown.
    bool GetEnableSelect() const;
    void SetEnableSelect(bool enable);
    float GetWidth() const;
    float GetHeight() const;

    /// Attaches the row object and shows the row on it, under `parent`.
    void Show(engine::SceneNode& node, engine::Transform& parent, bool effect,
              const engine::Rect& viewRect, bool moving);
    /// Shows the current title and selection on the attached button.
    void Refresh();
    /// Detaches the row object; its button forgets the row.
    void Hide();
    void PlayShowEffect(engine::Transform& parent, bool effect, const engine::Rect& viewRect,
                        bool moving);
    void ApplyPos();
    /// Slides the row's height into place.
    void ApplyGlidePos();
    /// The first leaf below this row, following first children; cached until the info changes.
    std::shared_ptr<TreeItemInfo> GetLastFirstInfo();

    bool isOpen = false;
    std::vector<int> selectIndex;
    bool visible = false;
    bool needFresh = false;
    engine::Vector2 fPosition;
    engine::Ref<engine::Transform> transfrom;
    engine::Ref<engine::SceneNode> sceneNode;
    engine::Vector2 defaultSize{100, 50};
    engine::Vector2 gap;
    engine::Ref<XButton> button;
    engine::Callback<void(const std::shared_ptr<TreeItem>&)> onClick;
    /// The selected value last reported to scripts.
    bool oldSelected = false;

private:
    void OnButtonClick();

    std::shared_ptr<TreeItemInfo> m_Info;
    std::shared_ptr<TreeItemInfo> m_LastInfo;
    bool m_Selected = false;
};

}  // namespace xgame::XGUI
