#include "engine/device/Device.h"

#include <stdexcept>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Md5.h"
#include "engine/base/Paths.h"
#include "engine/device/host/ScriptedHost.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr long kMegabyte = 1L << 20;
constexpr std::string_view kHostKey = "host";

template <auto F>
void Add(TypeBuilder<Device>& type, std::string_view name) {
    type.Stored<F>(name).template Field<&ImmortalField<F>>(name);
}

void ApplyProfile(Json profile, std::string_view folder) {
    if (const Json* script = profile.Find(kHostKey)) ScriptedHost::Install(*script);
    std::erase_if(profile.AsObject(), [](const auto& field) { return field.first == kHostKey; });

    Device& device = Device::Get();
    Store<Device>::Read(device, profile, {.strict = true});
    const std::string& sound = device.microphone;
    if (profile.Find("microphone") && !sound.empty() && !sound.starts_with('/') &&
        !folder.empty()) {
        device.microphone = JoinPath(folder, sound);
    }
}

}  // namespace

void Device::Describe(TypeBuilder<Device>& type) {
    Add<&Device::platform>(type, "platform");
    Add<&Device::isDebugBuild>(type, "isDebugBuild");
    Add<&Device::memorySize>(type, "memorySize");
    Add<&Device::model>(type, "model");
    Add<&Device::name>(type, "name");
    Add<&Device::operatingSystem>(type, "operatingSystem");
    Add<&Device::uniqueIdentifier>(type, "uniqueIdentifier");
    Add<&Device::graphicsDeviceName>(type, "graphicsDeviceName");
    Add<&Device::graphicsDeviceType>(type, "graphicsDeviceType");
    Add<&Device::reachability>(type, "reachability");
    Add<&Device::ping>(type, "ping");
    Add<&Device::microphone>(type, "microphone");
    type.Property<[] { return Get().IsMobile(); }>("isMobile")
        .Function<&Device::LoadProfile>("LoadProfile(path)");
}

Device::Device() {
    utsname system{};
    uname(&system);
    memorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
    name = system.nodename;
    operatingSystem = std::string(system.sysname) + " " + system.release;
    uniqueIdentifier = Md5::Of("xgame " + name);
}

void Device::LoadProfile(const std::string& path) {
    const std::string text = ReadFile(path);
    try {
        ApplyProfile(Json::Parse(text), FolderOf(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{0}: {1}", path, error.what()));
    }
}

}  // namespace engine
