/*
 * Looks up parts of a received request. Header names match in any case and need a walk through the
 * map, while parameter names must match exactly.
 */
#include "tools/serve/HttpRequest.h"

#include "engine/base/Text.h"

namespace xgame::serve {

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (engine::EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

std::string HttpRequest::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

std::string HttpRequest::Query() const {
    // Only the first "?" splits: "/a?b?c" gives "b?c".
    const size_t mark = target.find('?');
    return mark == std::string::npos ? "" : target.substr(mark + 1);
}

}  // namespace xgame::serve
