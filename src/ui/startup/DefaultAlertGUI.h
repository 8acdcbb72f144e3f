#pragma once

#include <optional>
#include <string>

#include "engine/world/Component.h"

namespace engine {
class Text;
}

namespace xgame {

namespace XGUI {
class XButton;
}

/// The alert box of the start-up: a title, a message and up to three buttons. A press records the
/// button and closes the box; a box without buttons stays until its caller closes it.
class DefaultAlertGUI : public engine::Component {
public:
    /// As an argument, the bits choose the buttons shown; as a result, it names the one pressed.
    enum class ButtonOpt { None = 0, Close = 2, Sure = 4, Cancel = 8, All = -1 };
    static constexpr engine::Enumerator<ButtonOpt> kButtonOptNames[] = {
        {"None", ButtonOpt::None},
        {"Close", ButtonOpt::Close},
        {"Sure", ButtonOpt::Sure},
        {"Cancel", ButtonOpt::Cancel},
        {"All", ButtonOpt::All}};

    static void Describe(engine::TypeBuilder<DefaultAlertGUI>& type);
    static DefaultAlertGUI& Instance();

    /// Empty captions take the start-up texts for "OK", "Cancel" and "Notice". Opening an open box
    /// replaces its texts and buttons.
    static DefaultAlertGUI& Open(const std::string& title, const std::string& content,
                                 const std::string& sureStr, const std::string& cancelStr,
                                 ButtonOpt opt);
    static void Close();

    /// Ends once a button has been pressed, at once if one has.
    engine::Routine Wait();

    /// The file name of the box's bundle.
    static inline std::string s_AssetName = "gui_default_alert";

    engine::Ref<engine::SceneNode> instanceObject;
    engine::Ref<engine::Transform> instanceTransform;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<XGUI::XButton> closeBtn;
    engine::Ref<XGUI::XButton> sureBtn;
    engine::Ref<XGUI::XButton> cancelBtn;
    ButtonOpt btnResult = ButtonOpt::None;

private:
    bool Load();
    engine::Ref<XGUI::XButton> MakeButton(const char* path, ButtonOpt result);
    void Press(ButtonOpt result);
    void CloseBox();
};

}  // namespace xgame
