/*
 * Opens the network settings to scripts as fields, under names without the `s_` prefix.
 */
#include "core/config/NetworkDefine.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void NetworkDefine::Describe(engine::TypeBuilder<NetworkDefine>& type) {
    // Scripts use these strings exactly, including the small first letter of "downLoaderMaxNum".
    type.Field<&s_RecvBufferSize>("RecvBufferSize")
        .Field<&s_SendBufferSize>("SendBufferSize")
        .Field<&s_HeartbeatTimeout>("HeartbeatTimeout")
        .Field<&s_NetworkReceiverDelay>("NetworkReceiverDelay")
        .Field<&s_DownLoaderMaxNum>("downLoaderMaxNum");
}

}  // namespace xgame
