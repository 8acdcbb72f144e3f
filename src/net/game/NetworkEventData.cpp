/*
 * Exposes the event payload to scripts, which may assign no reason at all to error: it is then
 * stored as empty text, so ToString still has a string to return.
 */
#include "net/game/NetworkEventData.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void NetworkEventData::Describe(engine::TypeBuilder<NetworkEventData>& type) {
    constexpr auto kSetError = [](NetworkEventData& data, std::optional<std::string> reason) {
        data.error = reason.value_or("");
    };
    type.Constructor<>()
        .Property<&NetworkEventData::error, kSetError>("error")
        .Method<&NetworkEventData::ToString>("ToString")
        .Method<&NetworkEventData::ToString>("__tostring");
}

}  // namespace xgame
