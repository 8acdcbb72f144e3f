/*
 * Lets a developer pick a content version and then starts the game on it. `OnStart` reads the
 * arguments and the configuration, builds the view, derives the project folder from the content
 * address and fetches its listing page in a routine. The links on that page fill the dropdown,
 * whose selection is kept as `m_CurSelectedVer` until one of the two buttons calls `EnterGame`.
 * That method removes the view, writes the chosen version's address over the configured ones and
 * puts a `Launcher` on the same node in place of this component.
 */
#include "launcher/WindowsLauncher.h"

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/XConfig.h"
#include "core/storage/LocalCacheUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/content/Resources.h"
#include "engine/script/TypeBuilder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "launcher/Launcher.h"
#include "launcher/WindowsAPI.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;
using engine::Ref;

constexpr const char* kWelcomeVideo = "welcome.mp4";
constexpr const char* kDesktopFiles = "{0}/{1}/StandaloneWindows/";
/// The mobile folder is left out of the address of the version folders.
constexpr const char* kMobileFolder = "android";
constexpr std::string_view kSchemeEnd = "://";

/// "scheme://host", and what follows.
std::pair<std::string, std::string> SplitOrigin(const std::string& url) {
    const size_t scheme = url.find(kSchemeEnd);
    // The search for the path starts behind "://", whose own slashes would otherwise end the host.
    // An address without a scheme is searched from its first character.
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    const size_t path = url.find('/', hostStart);
    if (path == std::string::npos) return {url, ""};
    return {url.substr(0, path), url.substr(path)};
}

}  // namespace

void WindowsLauncher::Describe(engine::TypeBuilder<WindowsLauncher>& type) {
    type.Property<&kCacheKey>("CACHE_KEY")
        .Function<&GetProjectUrl>("GetProjectUrl(downloadUrl)")
        .Function<&FindVersions>("FindVersions(page)")
        .Method<&WindowsLauncher::ShowTipText>("ShowTipText(text)");
}

// A key stays current until the next one: "-a", "1", "2" stores 1 under "-a" and logs that 2 is
// left out. Values ahead of the first key are dropped, and a key without a value gets no entry.
engine::OrderedMap<std::string, std::string> WindowsLauncher::GetInputCommand(
    const std::vector<std::string>& arguments) {
    engine::OrderedMap<std::string, std::string> pairs;
    std::string key;
    for (const std::string& argument : arguments) {
        const std::string_view trimmed = engine::Trim(argument);
        // Whatever starts with a dash is a key, so a negative number can't be passed as a value.
        if (argument.starts_with('-')) {
            key = trimmed;
        } else if (!key.empty() && !trimmed.empty()) {
            // A key given twice, or a second value, would end the start otherwise: the first holds.
            const auto [pair, isNew] = pairs.try_emplace(key, trimmed);
            if (!isNew) {
                XLogger::WarningFormat("WindowsLauncher: {0} keeps {1}; {2} is left out", key,
                                       pair->second, trimmed);
            }
        }
    }
    return pairs;
}

std::string WindowsLauncher::GetProjectUrl(const std::string& downloadUrl) {
    const std::string url = engine::Replace(engine::ToLower(downloadUrl), kMobileFolder, "");
    const auto [origin, path] = SplitOrigin(url);
    // Empty levels collapse, but the one after a final slash counts.
    std::vector<std::string> levels;
    for (std::string& level : engine::Split(path, '/')) {
        if (!level.empty()) levels.push_back(std::move(level));
    }
    if (path.ends_with('/')) levels.emplace_back();
    // With two levels or fewer nothing remains but the origin.
    levels.resize(levels.size() > 2 ? levels.size() - 2 : 0);
    std::string project = origin;
    for (const std::string& level : levels) project += "/" + level;
    return project;
}

// The lazy group ends at the first closing quote, so several links on one line stay apart. Of the
// targets "../", "brovantel_1/" and "brovantel_2.zip" only the second counts, and it is returned
// as "brovantel_1".
std::vector<std::string> WindowsLauncher::FindVersions(const std::string& page) {
    static const engine::Regex s_Link(R"re(href\s*=\s*"(.*?)")re", {.ignoreCase = true});
    std::vector<std::string> versions;
    for (const engine::Regex::Match& link : s_Link.FindAll(page)) {
        const std::string_view target = link.groups[1];
        if (target.ends_with('/') && target.starts_with(kVersionPrefix)) {
            versions.emplace_back(engine::Trim(target, "/"));
        }
    }
    return versions;
}

void WindowsLauncher::ShowTipText(const std::string& text) {
    if (m_TipText) m_TipText->SetText(text);
}

void WindowsLauncher::OnStart() {
    m_CommandArgs = GetInputCommand(engine::Application::s_Arguments);
    for (const auto& [key, value] : m_CommandArgs) {
        engine::LogInfo(engine::Format("{0}:{1}", key, value));
    }
    InitView();
    // Comes before the content address is asked for, as both the project folder and the video's
    // address are derived from that.
    XConfig::ReadConfigAtFile();
    const std::string& contentUrl = AssetDefine::RemoteDownloadUrl();
    m_Projecturl = GetProjectUrl(contentUrl);
    if (m_VideoPlayer) {
        // The video lies at the root of the host, whatever folder the content address names.
        m_VideoPlayer->SetUrl(SplitOrigin(contentUrl).first + "/" + kWelcomeVideo);
        m_VideoPlayer->onPrepared.Add(this, &WindowsLauncher::OnVideoPrepared);
        m_VideoPlayer->Play();
    }
    StartRoutine(RefreshSrvList());
}

void WindowsLauncher::OnVideoPrepared() {
    ShowTipText("");
    // The player draws into a texture, which the view's first raw image shows.
    auto* screen =
        m_ViewSceneNode ? m_ViewSceneNode->GetComponentInChildren<engine::RawImage>(true) : nullptr;
    // Either can be absent: the view may lack the node, and `Clear` drops the references.
    if (!screen || !m_VideoPlayer) return;
    screen->SetTexture(m_VideoPlayer->GetTexture());
    screen->SetEnabled(true);
}

// Without the view every reference stays empty, which is why the other methods test theirs before
// use.
void WindowsLauncher::InitView() {
    const auto view = engine::Resources::Load<engine::SceneNode>(m_ViewPath);
    if (!view) {
        XLogger::ErrorFormat("WindowsLauncher: there is no view at {0}", m_ViewPath);
        return;
    }
    m_ViewSceneNode = view->Clone(&GetTransform());
    engine::Transform& root = m_ViewSceneNode->GetTransform();
    // Gives null when the path or the component is missing. The type appears only in the result
    // and can't be deduced, hence the explicit `operator()` calls.
    const auto find = [&root]<class T>(std::string_view path) -> Ref<T> {
        engine::Transform* node = root.Find(path);
        return node ? node->GetNode().GetComponent<T>() : nullptr;
    };
    m_VideoPlayer = find.operator()<engine::VideoPlayer>("Video Player");
    m_TipText = find.operator()<engine::Text>("Canvas/Text");
    m_Dropdown = find.operator()<engine::Dropdown>("Canvas/Dropdown");
    m_EnterBtn = find.operator()<engine::Button>("Canvas/Dropdown/Button");
    m_EnterEditorBtn = find.operator()<engine::Button>("Canvas/Dropdown/Button_editor");
    if (m_Dropdown) {
        m_Dropdown->ClearOptions();
        m_Dropdown->onValueChanged.Add(this, &WindowsLauncher::OnSelectChange);
    }
    if (m_EnterBtn) {
        // The selection is read at the click, not when the handler is added.
        m_EnterBtn->onClick.Add(this, [this] { EnterGame(m_CurSelectedVer, false); });
    }
    if (m_EnterEditorBtn) {
        m_EnterEditorBtn->onClick.Add(this, [this] { EnterGame(m_CurSelectedVer, true); });
    }
}

// After a failed request the version list stays empty and nothing is selected, so the buttons have
// no effect.
engine::Routine WindowsLauncher::RefreshSrvList() {
    const auto request = engine::WebRequest::Get(m_Projecturl);
    co_await request->Send();
    if (const std::string error = request->GetError(); !error.empty()) {
        ShowTipText(error);
        co_return;
    }
    m_VersionsList = FindVersions(request->GetText());
    RefreshDropdown();
}

void WindowsLauncher::RefreshDropdown() {
    if (!m_Dropdown) return;
    m_Dropdown->SetOptions(m_VersionsList);
    const std::string last = LocalCacheUtility::GetString(kCacheKey);
    const auto stored = std::ranges::find(m_VersionsList, last);
    if (!last.empty() && stored != m_VersionsList.end()) {
        m_Dropdown->SetValue(static_cast<int>(stored - m_VersionsList.begin()));
    }
    // Called directly, because the dropdown may already stand on this value and then has no change
    // to report. With an empty list the index is out of range and the selection becomes empty.
    OnSelectChange(m_Dropdown->GetValue());
}

void WindowsLauncher::OnSelectChange(int index) {
    const bool isListed = index >= 0 && index < static_cast<int>(m_VersionsList.size());
    m_CurSelectedVer = isListed ? m_VersionsList[index] : "";
}

// The order matters: `version` may refer to `m_CurSelectedVer`, which `Clear` empties, and the
// addresses must be written before the `Launcher` that works with them is added.
void WindowsLauncher::EnterGame(const std::string& version, bool isEditor) {
    if (version.empty()) return;
    const std::string chosen = version;  // The list that holds it goes with the view.
    const auto config = XConfig::GetDefaultConfig();
    if (config) config->isEditorModel = isEditor;
    Clear();
    LocalCacheUtility::SaveString(kCacheKey, chosen);
    const std::string url = engine::Format(kDesktopFiles, m_Projecturl, chosen);
    if (config) {
        // Every test address gets the same value, so whichever one is picked leads to the chosen
        // version.
        for (std::string& address : config->GetTestDownloadUrls()) address = url;
    }
    AssetDefine::RemoteDownloadUrl() = url;
    GetNode().AddComponent<Launcher>();
    // Destroys this component alone; the node stays, since the `Launcher` now lives on it.
    engine::Destroy(Ref<WindowsLauncher>(this));
    WindowsAPI::SetWindowTitle(chosen);
}

void WindowsLauncher::Clear() {
    m_VideoPlayer = nullptr;
    m_TipText = nullptr;
    m_Dropdown = nullptr;
    m_EnterBtn = m_EnterEditorBtn = nullptr;
    m_VersionsList.clear();
    m_CurSelectedVer.clear();
    engine::Destroy(m_ViewSceneNode);
    m_ViewSceneNode = nullptr;
}

}  // namespace xgame
