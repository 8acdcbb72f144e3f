#include "sdk/device/ExternalPublicFunc.h"

#include "engine/device/host/Host.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void ExternalPublicFunc::Describe(engine::TypeBuilder<ExternalPublicFunc>& type) {
    type.Function<&Copy>("Copy(text)");
}

void ExternalPublicFunc::Copy(const std::string& text) {
    if (const auto activity = engine::Host::Activity()) activity.Call("copyTextToClipboard", text);
}

}  // namespace xgame
