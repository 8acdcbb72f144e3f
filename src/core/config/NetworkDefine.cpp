#include "core/config/NetworkDefine.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void NetworkDefine::Describe(engine::TypeBuilder<NetworkDefine>& type) {
    type.Field<&RecvBufferSize>("RecvBufferSize")
        .Field<&SendBufferSize>("SendBufferSize")
        .Field<&HeartbeatTimeout>("HeartbeatTimeout")
        .Field<&NetworkReceiverDelay>("NetworkReceiverDelay")
        .Field<&downLoaderMaxNum>("downLoaderMaxNum");
}

}  // namespace xgame
