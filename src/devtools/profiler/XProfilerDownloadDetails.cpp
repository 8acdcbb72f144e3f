/*
 * Shows the state of the asset service in a draggable overlay that folds out into tabs. OnStart
 * wires the handle, the toggles and the two lists and starts a routine that calls Refresh each
 * second, while OnFrame keeps the list rectangle and the unload state current. OnSelectChange
 * records the tab in m_SelectIndex, which then decides whether a list's row callback or OnGui
 * supplies the content. The service is looked up anew at each use and not kept in a field, so the
 * overlay copes with its absence.
 */
#include "devtools/profiler/XProfilerDownloadDetails.h"

#include "assets/AssetManager.h"
#include "assets/download/BackgroundDownloadQueue.h"
#include "core/Service.h"
#include "core/helpers/XUtility.h"
#include "core/nodes/EngineExtension.h"
#include "devtools/profiler/XProfilerDragButton.h"
#include "engine/base/Format.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/lists/XListView.h"

namespace xgame {
namespace {

using AssetManagement::AssetDownloader;
using AssetManagement::AssetDownloadManager;
using AssetManagement::AssetManager;
using engine::Color;

constexpr float kFirstColumnWidth = 150;
/// The label font grows with the screen from 15 at 720 rows.
constexpr float kLabelFontPerRow = 15.0f / 720;
constexpr Color kGray{0.5f, 0.5f, 0.5f};

engine::Ref<AssetDownloadManager> Downloads() {
    // Null when there is no asset service. A non-null result also proves that the service exists,
    // which OnGui relies on for both of its drawing methods.
    const auto assets = Service<AssetManager>::Find();
    return assets ? engine::Ref<AssetDownloadManager>(&assets->GetDownloadManager()) : nullptr;
}

/// Null without an asset service, which the overlay does not make.
BackgroundDownloadQueue* Background() {
    return Service<AssetManager>::Find() ? &BackgroundDownloadQueue::Instance() : nullptr;
}

template <class T>
T* Child(const engine::Ref<engine::SceneNode>& row, std::string_view path) {
    return row ? EngineExtension::FindComponent<T>(row->GetTransform(), path) : nullptr;
}

void SetText(const engine::Ref<engine::SceneNode>& row, std::string_view path,
             const std::string& text) {
    if (auto* label = Child<engine::Text>(row, path)) label->SetText(text);
}

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    // The keys are copied, so the list built from them keeps its length and order while the source
    // map changes.
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

void XProfilerDownloadDetails::Describe(engine::TypeBuilder<XProfilerDownloadDetails>& type) {
    using Self = XProfilerDownloadDetails;
    // The Stored fields are not assigned by any method of the class, so each use tests for null
    // first. The strings are the published names and are separate from the C++ ones: m_BtnLabel
    // goes out as btnLabel.
    type.Stored<&Self::m_BtnLabel>("btnLabel")
        .Stored<&Self::m_BtnLabel2>("btnLabel2")
        .Stored<&Self::m_Root>("root")
        .Stored<&Self::m_Drag>("drag")
        .Stored<&Self::m_ListTs>("listTs")
        .Stored<&Self::m_ToggleGroup>("toggleGroup")
        .Stored<&Self::m_ListGroup>("listGroup")
        .Stored<&Self::m_DetailsList>("detailsList")
        .Stored<&Self::m_DownGroupList>("downGroupList")
        .Stored<&Self::m_Toggles>("toggles")
        .Stored<&Self::m_UnState>("unState")
        .Stored<&Self::m_UnNum>("unNum")
        .Property<&Self::m_ResultKeys>("resultKeys")
        .Property<&Self::m_SelectIndex>("selectIndex")
        .Property<&Self::m_GuiEnabled>("guiEnabled")
        .Property<&Self::m_IsShowList>("isShowList")
        .Property<&Self::m_ListRect>("listRect")
        .Property<&Self::m_BackColor>("backColor")
        .Method<&Self::SetDetailsVisible>("SetDetailsVisible(v)")
        .Method<&Self::OnSelectChange>("OnSelectChange(idx)")
        .Method<&Self::Refresh>("Refresh")
        .Method<&Self::RectTsToGUIRect>("RectTsToGUIRect(ts)");
}

void XProfilerDownloadDetails::OnStart() {
    using Self = XProfilerDownloadDetails;
    if (m_DetailsList) m_DetailsList->onUpdateRenderer.Add(this, &Self::OnDetailsRow);
    if (m_DownGroupList) m_DownGroupList->onUpdateRenderer.Add(this, &Self::OnGroupRow);
    // m_IsShowList starts out true so that this call gets past the early return and really folds
    // the groups away.
    SetDetailsVisible(false);
    if (m_Drag) {
        m_Drag->onDrag.Add(this, &Self::OnDrag);
        m_Drag->onClick.Add(this, [this] { SetDetailsVisible(!m_IsShowList); });
    }
    StartRoutine(RefreshEverySecond());
    // A toggle's position in m_Toggles is its tab number, so the order must follow the Tab enum:
    // the toggle at index 4 opens kGroups. An empty slot is skipped without shifting the others.
    for (int index = 0; index < std::ssize(m_Toggles); ++index) {
        if (!m_Toggles[index]) continue;
        m_Toggles[index]->onValueChanged.Add(this, [this, index](bool isOn) {
            // The event also reports a toggle going off; acting on that would select the tab being
            // left.
            if (isOn) OnSelectChange(index);
        });
    }
    OnSelectChange(kDownloading);
}

engine::Routine XProfilerDownloadDetails::RefreshEverySecond() {
    for (;;) {
        // The wait comes first, so the counters are first filled one second after the start.
        co_await engine::Seconds(1);
        Refresh();
    }
}

void XProfilerDownloadDetails::SetDetailsVisible(bool v) {
    if (m_IsShowList == v) return;
    m_IsShowList = v;
    for (const auto& group : {m_ToggleGroup, m_ListGroup}) {
        if (!group) continue;
        // The nodes stay active and are only made transparent, so input has to be switched off as
        // well, or unseen controls could still take taps.
        group->SetAlpha(v ? 1.0f : 0.0f);
        group->SetInteractable(v);
        group->SetBlocksRaycasts(v);
    }
}

void XProfilerDownloadDetails::OnDrag(engine::PointerEvent& event) {
    // The pointer's delta is added to the position one to one, and z is left alone.
    if (m_Root)
        m_Root->SetPosition(m_Root->GetPosition() +
                            engine::Vector3(event.delta.x, event.delta.y, 0));
}

void XProfilerDownloadDetails::OnSelectChange(int idx) {
    m_SelectIndex = idx;
    // The range test needs kFailed, kAborted and kFinished to stay adjacent in the enum. For tab 2
    // this list is shown, the group list hidden and the immediate-mode drawing off; for tab 0 or 5
    // both lists are hidden and the drawing is on.
    if (m_DetailsList) m_DetailsList->GetNode().SetActive(idx >= kFailed && idx <= kFinished);
    if (m_DownGroupList) m_DownGroupList->GetNode().SetActive(idx == kGroups);
    m_GuiEnabled = idx == kDownloading || idx == kBundleLoading;
    const auto downloads = Downloads();
    // The keys are a snapshot taken when the tab is chosen; choosing it again is what brings in
    // later entries.
    if (downloads && idx == kFailed) m_ResultKeys = KeysOf(downloads->GetAllError());
    if (downloads && idx == kAborted) m_ResultKeys = KeysOf(downloads->GetAborting());
    if (downloads && idx == kFinished) m_ResultKeys = downloads->GetAlreadyDownloaded();
    if (idx == kGroups) {
        auto* background = Background();
        if (background && m_DownGroupList) {
            // Only the count is set here. Refresh sets it again each second and redraws the rows,
            // so unlike the three result tabs this one follows its source.
            m_DownGroupList->SetDataCount(static_cast<int>(background->GetAllGroups().size()));
        }
    } else if (idx != kDownloading && idx != kBundleLoading && m_DetailsList) {
        m_DetailsList->SetDataCount(static_cast<int>(m_ResultKeys.size()));
        // The list ignores a count that has not changed, and would go on showing the last tab.
        m_DetailsList->ForceRefresh();
    }
}

void XProfilerDownloadDetails::OnDetailsRow(XGUI::ListItemRenderer& renderer) {
    const int index = renderer.GetIndex();
    const auto downloads = Downloads();
    std::string text;
    // The key comes from the snapshot but its details from the live maps, so an entry may be gone
    // by now. The text then stays empty and is still written, which clears whatever a reused row
    // showed before.
    if (downloads && index >= 0 && index < std::ssize(m_ResultKeys)) {
        const std::string& key = m_ResultKeys[index];
        if (m_SelectIndex == kFailed) {
            const auto error = downloads->GetAllError().find(key);
            if (error != downloads->GetAllError().end()) text = error->second;
        } else if (m_SelectIndex == kAborted) {
            const auto aborted = downloads->GetAborting().find(key);
            if (aborted != downloads->GetAborting().end() && aborted->second) {
                text = aborted->second->GetWebUrl();
            }
        } else if (m_SelectIndex == kFinished) {
            text = key;
        }
    }
    SetText(renderer.GetSceneNode(), "Text", text);
}

void XProfilerDownloadDetails::OnGroupRow(XGUI::ListItemRenderer& renderer) {
    auto* background = Background();
    const int index = renderer.GetIndex();
    // The groups are read live, so their number can differ from the count the list was last given.
    if (!background || index < 0 || index >= std::ssize(background->GetAllGroups())) return;
    const auto& group = *background->GetAllGroups()[index];
    const auto& row = renderer.GetSceneNode();
    SetText(row, "Text",
            engine::Format("分组:{0} {1}/{2}", group.downloadTag, group.downloadedFileCount,
                           group.totalFileCount));
    SetText(row, "Textsize",
            engine::Format("{0} / {1}", XUtility::FormatBytes(group.downloadedBytes),
                           XUtility::FormatBytes(group.totalBytes)));
    if (auto* slider = Child<engine::Slider>(row, "Slider")) {
        // The bytes are converted before the division, since whole numbers would give 0 until the
        // group is complete: 25 of 100 gives 0.25. With a total of zero the share is 0 and no
        // division takes place.
        const double share =
            group.downloadedBytes > 0 && group.totalBytes > 0
                ? static_cast<double>(group.downloadedBytes) / static_cast<double>(group.totalBytes)
                : 0;
        slider->SetValue(static_cast<float>(share));
    }
    const auto& current = background->GetCurrentFS();
    // There may be no current file, and then no group is marked. The match is by tag, so groups
    // sharing a tag would be marked together.
    const bool isCurrent = current && current->tag == group.downloadTag;
    if (auto* mark = Child<engine::Image>(row, "Imagestate")) {
        mark->SetColor(isCurrent ? Color::Green() : kGray);
    }
    SetText(row, "Textcurr", isCurrent ? current->path : "--");
}

void XProfilerDownloadDetails::Refresh() {
    const auto downloads = Downloads();
    if (!downloads) return;
    if (m_BtnLabel) {
        m_BtnLabel->SetText(engine::Format("{0}/{1}  {2}/s", downloads->GetDownloadingKeys().size(),
                                           downloads->GetMaxDownloaderCount(),
                                           XUtility::FormatBytes(downloads->GetSecondByte())));
    }
    if (m_BtnLabel2) {
        m_BtnLabel2->SetText(engine::Format("{0}/{1}", downloads->GetDownloadTotalCount(),
                                            XUtility::FormatBytes(downloads->GetTotalByteSize())));
    }
    if (m_SelectIndex == kGroups && m_DownGroupList) {
        if (auto* background = Background()) {
            m_DownGroupList->SetDataCount(static_cast<int>(background->GetAllGroups().size()));
            // The count is often the same as a second ago while the byte counters have moved on,
            // so the rows have to be redrawn explicitly.
            m_DownGroupList->ForceRefresh();
        }
    }
}

void XProfilerDownloadDetails::OnFrame() {
    // Recomputed on each frame, so the area drawn by OnGui follows its node as that moves.
    if (m_ListTs) m_ListRect = RectTsToGUIRect(*m_ListTs);
    ShowUnloadState();
}

void XProfilerDownloadDetails::ShowUnloadState() {
    const auto assets = Service<AssetManager>::Find();
    if (!assets) return;
    if (m_UnNum) {
        m_UnNum->SetText(engine::Format("{0}/{1} - {2}", assets->GetUnloadResCount(),
                                        assets->GetUnloadBundleCount(),
                                        AssetManager::s_UnloadBundleCountGC));
    }
    if (!m_UnState) return;
    // Gray means the unload routine has not been started, green that it is started but not
    // unloading at the moment, and red that it is unloading.
    if (!assets->IsStartUnloadUnusedCoroutine()) {
        m_UnState->SetColor(kGray);
    } else {
        m_UnState->SetColor(assets->IsUnloadingUnusedAssets() ? Color::Red() : Color::Green());
    }
}

engine::Rect XProfilerDownloadDetails::RectTsToGUIRect(const engine::Transform& ts) {
    auto corners = ts.GetWorldCorners();
    const auto height = static_cast<float>(engine::Screen::GetHeight());
    // Corner 0 is the bottom left, 1 the top left and 2 the top right. Only the first two are
    // flipped, as corner 2 gives just its x. On a screen 720 high, corners (100, 200), (100, 500)
    // and (400, 500) give y values of 520 and 220, and so a rectangle at (100, 220) of 300 by 300.
    // This assumes a node that is not rotated.
    for (auto* corner : {&corners[0], &corners[1]}) corner->y = height - corner->y;
    return {corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
}

void XProfilerDownloadDetails::OnGui() {
    // The drawing methods use the service without testing for it, so this check must stay ahead of
    // them.
    if (!m_GuiEnabled || !m_IsShowList || !Downloads()) return;
    if (!m_BackgroundStyle)
        m_BackgroundStyle = engine::GuiStyle{.background = engine::Texture2D::White()};
    // Made once and kept: at 1080 rows the size is 22.5, cut to 22, and a later change of the
    // screen height does not alter it.
    if (!m_LabelStyle) {
        m_LabelStyle = engine::ImmediateGui::GetSkin().label;
        m_LabelStyle->fontSize =
            static_cast<int>(static_cast<float>(engine::Screen::GetHeight()) * kLabelFontPerRow);
    }
    using Gui = engine::ImmediateGui;
    const Color background = Gui::GetBackgroundColor();
    Gui::SetBackgroundColor(m_BackColor);
    Gui::BeginArea(m_ListRect, &*m_BackgroundStyle);
    // The background colour is global GUI state and BeginArea needs its EndArea, so both are
    // undone on either way out. An exception is passed on after that.
    const auto restore = [&] {
        Gui::EndArea();
        Gui::SetBackgroundColor(background);
    };
    try {
        if (m_SelectIndex == kDownloading) DrawDownloads();
        if (m_SelectIndex == kBundleLoading) DrawBundleLoading();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void XProfilerDownloadDetails::DrawDownloads() {
    const auto downloads = Downloads();
    for (const std::string& key : downloads->GetDownloadingKeys()) {
        const auto found = downloads->GetDownloading().find(key);
        // The keys and the map are separate collections, so a key without a live downloader is
        // skipped.
        if (found == downloads->GetDownloading().end() || !found->second) continue;
        const AssetDownloader& downloader = *found->second;
        const Color content = engine::ImmediateGui::GetContentColor();
        if (downloader.IsLoading()) engine::ImmediateGui::SetContentColor(Color::Green());
        // Tested after IsLoading, so yellow wins when a downloader reports both.
        if (downloader.IsPause()) engine::ImmediateGui::SetContentColor(Color::Yellow());
        DrawRow(engine::Format("{0}/{1} ", XUtility::FormatBytes(downloader.bytesReceived),
                               XUtility::FormatBytes(downloader.GetTotalByteSize())),
                downloader.GetWebUrl());
        // Put back after each row, or the colour of one download would carry over to the next that
        // sets none.
        engine::ImmediateGui::SetContentColor(content);
    }
}

void XProfilerDownloadDetails::DrawBundleLoading() {
    // Not tested for null: OnGui has already returned if there is no service.
    const auto assets = Service<AssetManager>::Find();
    for (const auto& [name, loader] : assets->GetBundleManager().GetAssetLoading()) {
        if (!loader) continue;
        const Color content = engine::ImmediateGui::GetContentColor();
        if (loader->IsLoading()) engine::ImmediateGui::SetContentColor(Color::Green());
        DrawRow(engine::Format("{0:N2}", loader->GetProgress()), name);
        engine::ImmediateGui::SetContentColor(content);
    }
}

void XProfilerDownloadDetails::DrawRow(const std::string& first, const std::string& second) {
    using Gui = engine::ImmediateGui;
    Gui::BeginHorizontal();
    // Both styles must have been made, which OnGui does before it draws. The fixed width makes the
    // second column start at the same place in each row.
    Gui::Label({first, m_BackgroundStyle->background}, *m_LabelStyle, {.width = kFirstColumnWidth});
    Gui::Label(second, *m_LabelStyle);
    Gui::EndHorizontal();
}

}  // namespace xgame
