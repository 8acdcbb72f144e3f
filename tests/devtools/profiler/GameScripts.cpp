#include "GameScripts.h"

#include "core/lua/LuaEnvironment.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace test {

using xgame::LuaEnvironment;

void GameScripts::Describe(engine::TypeBuilder<GameScripts>& type) {
    type.Function<&Start>("Start(modules)").Function<&Run>("Run(chunk)");
}

void GameScripts::Start(const std::map<std::string, std::string>& modules) {
    LuaEnvironment::s_CreateLoader = [modules] {
        return engine::LuaVm::ModuleLoader(
            [modules](std::string& name) -> std::optional<std::string> {
                const auto found = modules.find(name);
                if (found == modules.end()) return std::nullopt;
                return found->second;
            });
    };
    engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
}

std::string GameScripts::Run(const std::string& chunk) {
    return LuaEnvironment::LuaEnv()->Run(chunk, "check").ToText();
}

}  // namespace test
