// Gives a tree view the texts of a script's trees, one after another, and works its rows between
// them: it must neither crash nor hang, whatever the texts hold.
//
// The input is the texts, each after a line "~"; the line of a text that begins with "#" names a
// node to select, and "#" alone clears the selection.

#include <cstdint>
#include <string>

#include "core/XLogger.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "ui/UiTypes.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/XListTreeView.h"

namespace {

using namespace xgame;
using XGUI::XListTreeView;

constexpr int kFramesPerText = 3;

void Work(XListTreeView& view, const std::string& part) {
    const std::size_t mark = part.find("\n#");
    view.SetData(part.substr(0, mark));
    if (mark != std::string::npos) {
        const std::string key = part.substr(mark + 2, part.find('\n', mark + 2) - mark - 2);
        key.empty() ? view.CancelSelected() : view.SetSeleIndex(key);
        view.OnScrollToItem(key);
    }
    for (int frame = 0; frame < kFramesPerText; ++frame) engine::World::Step(1.0f / 30);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    XLogger::s_DebugLevel = XLogger::DebugLevel::NOLOG;
    RegisterUiTypes(engine::TypeRegistry::Get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto node = engine::SceneNode::Create("Tree");
    node->GetTransform().EnsureRect().SetSizeDelta({200, 300});
    auto& view = node->AddComponent<XListTreeView>();
    engine::World::Step(0);
    for (const std::string& part : engine::Split(input, "\n~\n")) Work(view, part);
    engine::Destroy(node);
    engine::World::Step(0);
    return 0;
}
