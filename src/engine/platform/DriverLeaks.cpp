#include "engine/platform/DriverLeaks.h"

#if __has_feature(address_sanitizer)

#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

/// SDL leaves one buffer of the desktop's message bus behind, and Mesa's software rasteriser loses
/// a block of its own now and then as shaders and render targets come and go. Nothing of ours runs
/// inside either library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so";
}

void engine::KeepDriverForLeakCheck() {
    using Paths = std::vector<std::string>;
    Paths drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so") || path.find("_mesa.so") != path.npos ||
                path.find("libglapi.so") != path.npos) {
                static_cast<Paths*>(found)->emplace_back(path);
            }
            return 0;
        },
        &drivers);
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

#else

void engine::KeepDriverForLeakCheck() {}

#endif
