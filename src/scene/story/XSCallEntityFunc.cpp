/*
 * Sends one of two fixed requests about the local player, a new position or a turn, to the game
 * interface when its node starts. The arguments are stored as text and parsed here. Without a game
 * interface, or with the wrong count of arguments, nothing is called.
 */
#include "scene/story/XSCallEntityFunc.h"

#include <charconv>
#include <string_view>

#include "engine/script/TypeBuilder.h"
#include "scene/story/XSInterface.h"

namespace xgame {
namespace {

/// The whole text, blanks around it and a leading plus allowed; 0 for anything else, such as "3m".
double ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // std::from_chars takes no leading plus, so it is cut off here; without the second test "+-5"
    // would then pass as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text fails the end test, and a value out of range, such as "1e999", sets the error;
    // both give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void XSCallEntityFunc::Describe(engine::TypeBuilder<XSCallEntityFunc>& type) {
    type.StoredField<&XSCallEntityFunc::m_Func>("func").StoredField<&XSCallEntityFunc::m_Args>(
        "args");
}

void XSCallEntityFunc::OnStart() {
    const auto& game = XSInterface::s_GameInterface;
    if (!game) return;
    using Arguments = XSInterface::EntityArguments;
    if (m_Func == EntiyFun::SetPositionToServer && m_Args.size() == 3) {
        const Arguments position = {ParseNumber(m_Args[0]), ParseNumber(m_Args[1]),
                                    ParseNumber(m_Args[2])};
        game->CallEntityFunction("SetPosition", position, false);
        game->CallEntityFunction("SendPosToServer", Arguments{}, false);
    } else if (m_Func == EntiyFun::SetRotationV && m_Args.size() == 1) {
        // For the single argument "90" the call gets integer 0, float 90 and integer 0.
        const Arguments turn = {std::int64_t{0}, ParseNumber(m_Args[0]), std::int64_t{0}};
        game->CallEntityFunction("SetRotationV", turn, true);
    }
}

}  // namespace xgame
