#include "scene/story/XSCallEntityFunc.h"

#include <charconv>

#include "engine/script/TypeBuilder.h"
#include "scene/story/XSInterface.h"

namespace xgame {
namespace {

double ParseNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

void XSCallEntityFunc::Describe(engine::TypeBuilder<XSCallEntityFunc>& type) {
    type.StoredField<&XSCallEntityFunc::m_Func>("func")
        .StoredField<&XSCallEntityFunc::m_Args>("args");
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
        const Arguments turn = {std::int64_t{0}, ParseNumber(m_Args[0]), std::int64_t{0}};
        game->CallEntityFunction("SetRotationV", turn, true);
    }
}

}  // namespace xgame
