/*
 * Each press draws one entry of the name list at random and plays it as interface audio. A
 * disabled component, an empty list or an empty entry stays silent.
 */
#include "ui/views/buttons/XButtonRandomMusic.h"

#include "audio/AudioManager.h"
#include "engine/math/Random.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

void XButtonRandomMusic::Describe(engine::TypeBuilder<XButtonRandomMusic>& type) {
    type.StoredField<&XButtonRandomMusic::isEnable>("isEnable")
        .StoredField<&XButtonRandomMusic::audiomusicName>("AudiomusicName")
        .Method<&XButtonRandomMusic::OnPointerDown>("OnPointerDown(event)");
}

void XButtonRandomMusic::OnPointerDown(engine::PointerEvent&) {
    // An empty list has to stop here, since no index into it would be valid; with the default
    // three names the index must lie in 0 to 2.
    if (!isEnable || audiomusicName.empty()) return;
    const int count = static_cast<int>(audiomusicName.size());
    const std::string name = audiomusicName[engine::Random::Range(0, count)];
    if (!name.empty()) AudioManager::PlayGUIAudio(name);
}

}  // namespace xgame::XGUI
