#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/world/Component.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class VideoPlayer;
}  // namespace engine

namespace xgame {

/// The desktop developer's way in: lists the content versions that the content server publishes
/// and starts the game on the chosen one, normally or with the scripts' editor entry.
class WindowsLauncher : public engine::Component {
public:
    /// The stored setting that remembers the version entered last.
    static constexpr const char* kCacheKey = "last_selected_data";
    /// Version folders on the server are named this, followed by the version.
    static constexpr const char* kVersionPrefix = "brovantel_";

    static void Describe(engine::TypeBuilder<WindowsLauncher>& type);

    /// The folder that lists the versions, from the content address of a published version.
    static std::string GetProjectUrl(const std::string& downloadUrl);
    /// The version folders that a listing page links, in its order.
    static std::vector<std::string> FindVersions(const std::string& page);

    void ShowTipText(const std::string& text);

private:
    /// The pairs of the game's arguments: each "-key" takes the first value that follows it.
    static engine::OrderedMap<std::string, std::string> GetInputCommand(
        const std::vector<std::string>& arguments);

    void OnStart() override;

    void InitView();
    void OnVideoPrepared();
    engine::Routine RefreshSrvList();
    void RefreshDropdown();
    void OnSelectChange(int index);
    void EnterGame(const std::string& version, bool isEditor);
    void Clear();

    std::string m_ViewPath = "WindowsLauncher";
    engine::Ref<engine::SceneNode> m_ViewSceneNode;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    std::string m_Projecturl;
    engine::Ref<engine::Text> m_TipText;
    engine::Ref<engine::Dropdown> m_Dropdown;
    engine::Ref<engine::Button> m_EnterBtn;
    engine::Ref<engine::Button> m_EnterEditorBtn;
    std::vector<std::string> m_VersionsList;
    std::string m_CurSelectedVer;
    engine::OrderedMap<std::string, std::string> m_CommandArgs;
};

}  // namespace xgame
