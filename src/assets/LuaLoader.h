#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "engine/world/Routine.h"

namespace engine {
class Bundle;
}

namespace xgame {

/// Finds the scripts that `require` asks for: in the script bundle, and otherwise as loose files.
/// "devscript.lua" in private storage overrides the bundle in every build. Main thread only.
class LuaLoader : public engine::SharedObject {
public:
    static constexpr const char* kLuaAssetBundleName = "00/00000000000000000000000000000000.asset";
    static constexpr const char* kDevScriptName = "devscript.lua";

    static void Describe(engine::TypeBuilder<LuaLoader>& type);

    /// Chooses the script bundle, and clears `require.log` when names are to be recorded.
    /// `shippedName` is the name under which the shipped files keep the script bundle, as the
    /// conversion table gives it; empty when they keep it under its own.
    explicit LuaLoader(const std::string& shippedName);
    ~LuaLoader() override;
    LuaLoader(const LuaLoader&) = delete;
    LuaLoader& operator=(const LuaLoader&) = delete;

    /// The loose scripts' folder, ending in a slash.
    static std::string& LuaPath();
    static std::string LogFilePath();

    /// The source of module `name`, from the bundle or as a loose file, whose path then replaces
    /// `name`.
    std::optional<std::string> LoadData(std::string& name);
    /// From the bundle only.
    std::optional<std::string> GetLuaScript(const std::string& name);
    /// Reads the game's scripts from the bundle ahead of their use, configuration last.
    engine::Routine PreLoadScript();

    bool HasScriptsBundle() const { return static_cast<bool>(m_ScriptsAssetBundle); }

    /// Only loose files are read.
    static inline bool s_AssetBundleModeLocalCode = false;
    /// Every name looked up is appended to `require.log`.
    static inline bool s_RecordRequire = false;

private:
    static std::string ChooseBundlePath(const std::string& shippedName);
    void LoadLuaAssetBundle(const std::string& path);
    static void Record(const std::string& name);

    engine::Ref<engine::Bundle> m_ScriptsAssetBundle;
    std::optional<std::map<std::string, std::string>> m_Scripts;
    std::optional<std::vector<std::string>> m_WaitLoadCodeNames;
};

}  // namespace xgame
