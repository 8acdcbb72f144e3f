#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/canvas/immediate/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class PointerEvent;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace xgame {

class XProfilerDragButton;
namespace XGUI {
class ListItemRenderer;
class XListView;
}  // namespace XGUI

/// The download overlay: a handle, dragged about the screen, with the asset service's download
/// counters refreshed each second and the state of its unload sweep; a tap on it folds out six
/// tabs listing the running, failed, aborted and finished downloads, the background groups and the
/// bundles being loaded. It only reads the asset service.
class XProfilerDownloadDetails : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerDownloadDetails>& type);

    /// Tabs 0 and 5 are drawn by the immediate-mode GUI, the others by the two lists.
    enum Tab { kDownloading, kFailed, kAborted, kFinished, kGroups, kBundleLoading, kTabCount };

    /// Folds the tabs and the lists out, or away.
    void SetDetailsVisible(bool v);
    /// Shows tab `idx`, with what its source holds now; the lists do not follow later changes.
    void OnSelectChange(int idx);
    /// The counters on the handle.
    void Refresh();
    /// The node's rectangle on the screen, in pixels from the top left with y pointing down. It
    /// takes the corners as pixels, as those of an overlay canvas are.
    engine::Rect RectTsToGUIRect(const engine::Transform& ts);

    bool IsShowList() const { return m_IsShowList; }
    int GetSelectIndex() const { return m_SelectIndex; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    engine::Routine RefreshEverySecond();
    void OnDrag(engine::PointerEvent& event);
    void OnDetailsRow(XGUI::ListItemRenderer& renderer);
    void OnGroupRow(XGUI::ListItemRenderer& renderer);
    void ShowUnloadState();
    void DrawDownloads();
    void DrawBundleLoading();
    void DrawRow(const std::string& first, const std::string& second);

    engine::Ref<engine::Text> m_BtnLabel;
    engine::Ref<engine::Text> m_BtnLabel2;
    engine::Ref<engine::Transform> m_Root;
    engine::Ref<XProfilerDragButton> m_Drag;
    engine::Ref<engine::Transform> m_ListTs;
    engine::Ref<engine::CanvasGroup> m_ToggleGroup;
    engine::Ref<engine::CanvasGroup> m_ListGroup;
    engine::Ref<XGUI::XListView> m_DetailsList;
    engine::Ref<XGUI::XListView> m_DownGroupList;
    std::vector<engine::Ref<engine::Toggle>> m_Toggles;
    engine::Ref<engine::Image> m_UnState;
    engine::Ref<engine::Text> m_UnNum;

    std::vector<std::string> m_ResultKeys;
    int m_SelectIndex = 0;
    bool m_GuiEnabled = true;
    bool m_IsShowList = true;
    engine::Rect m_ListRect;
    engine::Color m_BackColor{0, 0, 0, 0.3f};
    std::optional<engine::GuiStyle> m_BackgroundStyle;
    std::optional<engine::GuiStyle> m_LabelStyle;
};

}  // namespace xgame
