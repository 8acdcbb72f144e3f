#include "engine/device/SystemInfo.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "engine/device/Device.h"

namespace engine {
namespace {

/// A phone's system has no fill-rate figure to give.
constexpr int kUnknownFillrate = -1;
constexpr int kStencilBits = 1;

std::string Text(bool value) {
    return value ? "True" : "False";
}

std::string Text(int value) {
    return std::to_string(value);
}

std::string OperatingSystemFamily(Platform platform) {
    return platform == Platform::Desktop ? "Linux" : "Other";
}

std::string DeviceType(Platform platform) {
    return platform == Platform::Desktop ? "Desktop" : "Handheld";
}

std::string GraphicsType(GraphicsDeviceType type) {
    return type == GraphicsDeviceType::OpenGLES2 ? "OpenGLES2" : "OpenGLES3";
}

std::int64_t PageBytes() {
    return sysconf(_SC_PAGESIZE);
}

}  // namespace

std::vector<SystemInfo::Row> SystemInfo::Rows() {
    const Device& device = Device::Get();
    const bool es3 = device.graphicsDeviceType == GraphicsDeviceType::OpenGLES3;
    return {
        {"operatingSystem", device.operatingSystem},
        {"operatingSystemFamily", OperatingSystemFamily(device.platform)},
        {"processorType", device.processorType},
        {"processorCount", Text(device.processorCount)},
        {"systemMemorySize", Text(device.memorySize)},
        {"graphicsDeviceName", device.graphicsDeviceName},
        {"graphicsDeviceVendor", device.graphicsDeviceVendor},
        {"graphicsDeviceType", GraphicsType(device.graphicsDeviceType)},
        {"graphicsDeviceVersion", device.graphicsDeviceVersion},
        {"graphicsShaderLevel", Text(device.graphicsShaderLevel)},
        {"graphicsPixelFillrate", Text(kUnknownFillrate)},
        {"supportsVertexPrograms", Text(true)},
        {"supportsShadows", Text(true)},
        {"supportsRenderTextures", Text(true)},
        {"supportsMotionVectors", Text(es3)},
        {"supportsRenderToCubemap", Text(true)},
        {"supportsImageEffects", Text(true)},
        {"supports3DTextures", Text(es3)},
        {"supportsComputeShaders", Text(false)},
        {"supportsSparseTextures", Text(false)},
        {"supportedRenderTargetCount", Text(es3 ? 4 : 1)},
        {"supportsStencil", Text(kStencilBits)},
        {"npotSupport", es3 ? "Full" : "Restricted"},
        {"deviceUniqueIdentifier", device.uniqueIdentifier},
        {"deviceName", device.name},
        {"deviceModel", device.model},
        {"supportsAccelerometer", Text(device.supportsAccelerometer)},
        {"supportsGyroscope", Text(device.supportsGyroscope)},
        {"supportsVibration", Text(device.supportsVibration)},
        {"deviceType", DeviceType(device.platform)},
        {"maxTextureSize", Text(device.maxTextureSize)},
    };
}

SystemInfo::Memory SystemInfo::ReadMemory() {
    Memory memory;
#if __has_feature(address_sanitizer)
    // The sanitizer keeps its own heap, which the C library's figures do not see.
    memory.heapUsed = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    memory.heapSize = static_cast<std::int64_t>(__sanitizer_get_heap_size());
#else
    const struct mallinfo2 heap = mallinfo2();
    memory.heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    memory.heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#endif
    std::ifstream pages("/proc/self/statm");
    std::int64_t mapped = 0;
    std::int64_t resident = 0;
    if (pages >> mapped >> resident) {
        memory.reserved = mapped * PageBytes();
        memory.allocated = resident * PageBytes();
        memory.unusedReserved = memory.reserved - memory.allocated;
    }
    return memory;
}

}  // namespace engine
