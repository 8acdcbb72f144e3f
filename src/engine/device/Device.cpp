/*
 * Describes the machine, lets a JSON profile override the description, and shows the same fields
 * to scripts. The constructor asks the system for what it can tell. LoadProfile parses a file and
 * hands it to ApplyProfile, which writes into the one shared Device.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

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

// Registers a member twice, as a stored field and as one reached through ImmortalField, with one
// name for both so that they cannot differ.
template <auto F>
void Add(TypeBuilder<Device>& type, std::string_view name) {
    type.Stored<F>(name).template Field<&ImmortalField<F>>(name);
}

// Takes the profile by value, because the host entry is cut out of it before the strict read;
// Device describes no such field.
void ApplyProfile(Json profile, std::string_view folder) {
    if (const Json* script = profile.Find(kHostKey)) ScriptedHost::Install(*script);
    std::erase_if(profile.AsObject(), [](const auto& field) { return field.first == kHostKey; });

    Device& device = Device::Get();
    Store<Device>::Read(device, profile, {.strict = true});
    // A relative sound path counts from the profile's folder: "hum.wav" in a profile under
    // "profiles" is joined to that folder. The profile must name the microphone itself, or a path
    // that an earlier profile has joined would be joined a second time.
    const std::string& sound = device.microphone;
    if (profile.Find("microphone") && !sound.empty() && !sound.starts_with('/') &&
        !folder.empty()) {
        device.microphone = JoinPath(folder, sound);
    }
}

/// The first model name that the system lists, or the machine's kind.
std::string ReadProcessorType() {
    // If the file cannot be opened, the loop ends at once and the machine kind from uname is
    // returned.
    std::ifstream info("/proc/cpuinfo");
    constexpr std::string_view kKey = "model name";
    for (std::string line; std::getline(info, line);) {
        const auto colon = line.find(':');
        if (!line.starts_with(kKey) || colon == std::string::npos) continue;
        const auto begin = line.find_first_not_of(' ', colon + 1);
        if (begin != std::string::npos) return line.substr(begin);
    }
    utsname system{};
    uname(&system);
    return system.machine;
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
    Add<&Device::processorType>(type, "processorType");
    Add<&Device::processorCount>(type, "processorCount");
    Add<&Device::graphicsDeviceVendor>(type, "graphicsDeviceVendor");
    Add<&Device::graphicsDeviceVersion>(type, "graphicsDeviceVersion");
    Add<&Device::graphicsShaderLevel>(type, "graphicsShaderLevel");
    Add<&Device::maxTextureSize>(type, "maxTextureSize");
    Add<&Device::supportsAccelerometer>(type, "supportsAccelerometer");
    Add<&Device::supportsGyroscope>(type, "supportsGyroscope");
    Add<&Device::supportsVibration>(type, "supportsVibration");
    Add<&Device::reachability>(type, "reachability");
    Add<&Device::ping>(type, "ping");
    Add<&Device::microphone>(type, "microphone");
    type.Property<[] { return Get().IsMobile(); }>("isMobile")
        .Function<&Device::LoadProfile>("LoadProfile(path)");
}

Device::Device() {
    utsname system{};
    uname(&system);
    // Pages times bytes per page: 4194304 pages of 4096 bytes are 17179869184 bytes, which gives
    // 16384.
    memorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
    name = system.nodename;
    operatingSystem = std::string(system.sysname) + " " + system.release;
    // Needs the name set above; machines with the same name get the same identifier.
    uniqueIdentifier = Md5::Of("xgame " + name);
    // hardware_concurrency may return 0 when the count is unknown.
    processorCount = std::max(1U, std::thread::hardware_concurrency());
    processorType = ReadProcessorType();
}

void Device::LoadProfile(const std::string& path) {
    const std::string text = ReadFile(path);
    // Only parsing and applying are wrapped, so an error from ReadFile passes through as it is.
    try {
        ApplyProfile(Json::Parse(text), FolderOf(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{0}: {1}", path, error.what()));
    }
}

}  // namespace engine
