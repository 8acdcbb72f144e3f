#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

/// The entry of the in-game profiler: a small floating button that opens the overlay after a few
/// taps, the overlay itself, and the download overlay beside it. The three are built-in templates,
/// made on first use and kept across scene loads. Made by the launcher in debug builds, or by
/// scripts through `ActivedProfiler`.
class XProfiler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfiler>& type);

    /// Makes the profiler when there is none, and switches it on or off. Release builds carry no
    /// profiler, so there it does nothing.
    static void ActivedProfiler(bool value);
    /// The screen size when the type was first used, which the debug page scales from.
    static engine::Vector2 GetResolution();
    static void SetResolution(engine::Vector2 resolution);

    /// Shows or hides the floating button; off also stops the log console collecting.
    void EnabledProfiler(bool value);
    /// Opens or closes the overlay, making it the first time.
    void Show();
    /// Makes the download overlay the first time, when the app has one; it stays open.
    void ShowDownloadDetails();
    void ShowView();

    bool IsShow() const { return m_IsShow; }
    const engine::Ref<engine::SceneNode>& GetOverlay() const { return m_UISceneNode; }
    const engine::Ref<engine::SceneNode>& GetTouchButton() const { return m_TouchSceneNode; }

    static constexpr std::string_view kTouchTemplate = "MobileTouch";
    static constexpr std::string_view kOverlayTemplate = "XProfiler";
    static constexpr std::string_view kDownloadTemplate = "DownloadDetails";

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnTouchClick();
    void OnCloseClick();

    bool m_IsEnabled = true;
    engine::Ref<engine::SceneNode> m_UISceneNode;
    engine::Ref<engine::SceneNode> m_DownloadDetailsGO;
    engine::Ref<engine::SceneNode> m_TouchSceneNode;
    bool m_IsShow = false;
    int m_ClickTouchCount = 0;
    int m_ShowViewCount = 5;
};

}  // namespace xgame
