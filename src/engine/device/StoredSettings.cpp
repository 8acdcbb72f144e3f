#include "engine/device/StoredSettings.h"

#include "engine/base/Immortal.h"
#include "engine/device/AppFolders.h"
#include "engine/world/Application.h"
#include "engine/world/World.h"

namespace engine {
namespace {

struct AppSettings : SettingsFile {
    AppSettings() : SettingsFile(AppFolders::Storage() + "/settings.txt") {
        World::On(World::Phase::Shutdown).Add([this] { Save(); });
        Application::s_OnPause.Add([this](bool paused) {
            if (paused) Guarded([this] { Save(); });
        });
    }
};

}  // namespace

SettingsFile& StoredSettings::Get() {
    return Immortal<AppSettings>();
}

}  // namespace engine
