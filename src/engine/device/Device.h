#pragma once

#include <string>

#include "engine/base/Immortal.h"
#include "engine/script/Describable.h"

namespace engine {

enum class Platform { Desktop, Android, iOS };

/// How the device reaches the internet.
enum class Reachability { None, CarrierData, LocalNetwork };

/// The graphics interface that the device offers. The oldest has no half-float render textures.
enum class GraphicsDeviceType { OpenGLES2, OpenGLES3 };

/// What the app runs on. These are values rather than build switches, so that every branch of a
/// game runs on a desktop: a profile sets them, and scripts may change them. Main thread only.
struct Device {
    static constexpr int kNoPingAnswer = -1;

    static void Describe(TypeBuilder<Device>& type);
    static Device& Get() { return Immortal<Device>(); }

    /// Reads a JSON object of the fields below; under "host" it may hold a `ScriptedHost`'s script.
    /// Throws, naming the file and the field, for any mistake.
    static void LoadProfile(const std::string& path);

    /// Starts with this computer's values.
    Device();

    bool IsMobile() const { return platform != Platform::Desktop; }

    Platform platform = Platform::Desktop;
    bool isDebugBuild = false;
    int memorySize = 0;  ///< In megabytes.
    std::string model = "Desktop";
    std::string name;
    std::string operatingSystem;
    std::string uniqueIdentifier;
    std::string graphicsDeviceName;  ///< The renderer fills it in unless the profile has.
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;
    std::string processorType;
    int processorCount = 1;
    std::string graphicsDeviceVendor = "xgame";
    std::string graphicsDeviceVersion = "OpenGL ES 3.0";
    /// The shader model, times ten.
    int graphicsShaderLevel = 35;
    int maxTextureSize = 4096;
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsVibration = false;
    Reachability reachability = Reachability::LocalNetwork;
    int ping = 20;           ///< Milliseconds until a `Ping` is answered, or `kNoPingAnswer`.
    std::string microphone;  ///< A WAV file that is heard in place of the real microphone.
};

}  // namespace engine
