#include "engine/platform/DriverLeaks.h"

#if __has_feature(address_sanitizer)

#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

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
