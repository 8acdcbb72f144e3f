/*
 * Picks and plays a button's sound when it is pressed. The choice depends on the control on the
 * node and on the materials and sprites of the graphics in its children. The cases are tried in
 * order and the first match wins: disabled or grey, in a group, showing help, selected, and then
 * the plain sound. Names set on the component replace the built-in ones.
 */
#include "ui/views/buttons/XButtonMusic.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"

namespace xgame::XGUI {

namespace {

bool IsGray(engine::Graphic* graphic) {
    const auto material = graphic->GetMaterial();
    // A graphic without a material or shader counts as not grey.
    if (!material || !material->GetShader()) return false;
    const std::string& shader = material->GetShader()->GetName();
    return shader == "X_Shader/G_GUI/MaskGray" || shader == "X_Shader/G_GUI/Gray";
}

bool ShowsHelp(const engine::Image* image) {
    if (!image->GetSprite()) return false;
    const std::string& sprite = image->GetSprite()->GetName();
    return sprite == "common_btn_wenhao" || sprite == "common_btn_bz";
}

std::string NameOr(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

}  // namespace

void XButtonMusic::Describe(engine::TypeBuilder<XButtonMusic>& type) {
    type.StoredField<&XButtonMusic::normalMusicName>("normalMusicName")
        .StoredField<&XButtonMusic::grayMusicName>("grayMusicName")
        .StoredField<&XButtonMusic::cancelMusicName>("cancelMusicName")
        .StoredField<&XButtonMusic::isEnable>("isEnable")
        .Method<&XButtonMusic::OnPointerDown>("OnPointerDown(event)")
        .Method<&XButtonMusic::PlayMusic>("PlayMusic")
        .Method<&XButtonMusic::PlayNamed>("PlayMusic(name)");
}

void XButtonMusic::OnPointerDown(engine::PointerEvent&) {
    // `isEnable` is tested here, for presses; `PlayNamed` does not look at it.
    if (isEnable) PlayMusic();
}

void XButtonMusic::PlayNamed(const std::string& name) {
    if (!name.empty()) AudioManager::PlayGUIAudio(name);
}

std::string XButtonMusic::ChooseSound() const {
    const engine::SceneNode& node = GetNode();
    const auto* control = node.GetComponent<engine::Selectable>();
    if ((control && !control->IsEnabled()) ||
        std::ranges::any_of(node.GetComponentsInChildren<engine::Graphic>(), IsGray)) {
        return NameOr(grayMusicName, "ui_xuanzhongxiaoguo2.ogg");
    }
    // Null both when the node has no control and when the control is not an `XButton`; the tests
    // below allow for either.
    const auto* button = dynamic_cast<const XButton*>(control);
    // `normalMusicName` also replaces the group and help sounds. Set to "a.ogg", it plays in all
    // three cases, which differ only while it is empty.
    if (button && button->GetGroup()) return NameOr(normalMusicName, "ui_qiehuanbiaoqianye.ogg");
    if (std::ranges::any_of(node.GetComponentsInChildren<engine::Image>(), ShowsHelp)) {
        return NameOr(normalMusicName, "ui_bangzhu.ogg");
    }
    // A press comes before its click, so this sees the state from before the click changes it.
    // Without a cancel name, a selected button gets the plain sound.
    if (button && button->IsSelected() && !cancelMusicName.empty()) return cancelMusicName;
    return NameOr(normalMusicName, "ui_xuanzhongxiaoguo1.ogg");
}

}  // namespace xgame::XGUI
