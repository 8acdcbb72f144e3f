#include "engine/web/Url.h"

#include "engine/base/Text.h"

namespace engine {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPunctuation = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";

bool IsLocalPath(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    const bool hasScheme = schemeEnd != std::string_view::npos && schemeEnd < address.find('/');
    return !hasScheme || address.starts_with(kFileScheme);
}

std::string ToLocalPath(std::string_view address) {
    if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
    return std::string(address);
}

std::string EscapeUnsendable(std::string_view url) {
    return PercentEncode(url, kPunctuation);
}

}  // namespace engine
