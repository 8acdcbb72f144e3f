/*
 * Describes the device layer to the script type registry: its enums, the device and its folders,
 * pings and hosts, and lastly input. The world types are registered first, outside the check that
 * guards the rest.
 */
#include "engine/device/DeviceTypes.h"

#include "engine/device/AppFolders.h"
#include "engine/device/Device.h"
#include "engine/device/InputTypes.h"
#include "engine/device/Ping.h"
#include "engine/device/host/ScriptedHost.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

namespace engine {

void RegisterDeviceTypes(TypeRegistry& types) {
    RegisterWorldTypes(types);
    // When BeginModule returns false, nothing below runs, RegisterInputTypes included.
    if (!types.BeginModule("device")) return;
    types.AddEnum<Platform>(
        "Engine.Platform",
        {{"Desktop", Platform::Desktop}, {"Android", Platform::Android}, {"iOS", Platform::iOS}});
    types.AddEnum<Reachability>("Engine.Reachability",
                                {{"None", Reachability::None},
                                 {"CarrierData", Reachability::CarrierData},
                                 {"LocalNetwork", Reachability::LocalNetwork}});
    types.AddEnum<GraphicsDeviceType>("Engine.GraphicsDeviceType",
                                      {{"OpenGLES2", GraphicsDeviceType::OpenGLES2},
                                       {"OpenGLES3", GraphicsDeviceType::OpenGLES3}});
    types.Add<Device>("Engine.Device");
    types.Add<AppFolders>("Engine.AppFolders");
    types.Add<Ping, Waitable>("Engine.Ping");
    types.Add<Host>("Engine.Host");
    // The second template argument names the base, which is added just before.
    types.Add<ScriptedHost, Host>("Engine.ScriptedHost");
    types.Add<ScriptedHost::Message>("Engine.ScriptedHost.Message");
    types.Add<ScriptedHost::Answer>("Engine.ScriptedHost.Answer");
    // This has a module check of its own, so it can also be called without the device types.
    RegisterInputTypes(types);
}

}  // namespace engine
