#include "core/config/VorelPHPData.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

using engine::ImmortalField;

void VorelPHPData::Describe(engine::TypeBuilder<VorelPHPData>& type) {
    type.Field<&ImmortalField<&VorelPHPData::versionData>>("versionData")
        .Field<&ImmortalField<&VorelPHPData::platform>>("platform")
        .Field<&ImmortalField<&VorelPHPData::htPlatform>>("htPlatform")
        .Field<&ImmortalField<&VorelPHPData::verifyApp>>("VerifyApp")
        .Field<&ImmortalField<&VorelPHPData::verifyAppAddress>>("VerifyAppAddress")
        .Function<&GetLoginPlatform>("GetLoginPlatform")
        .Function<&IsIosVerify>("IsIosVerify")
        .Function<&IsIosVerifyAddress>("IsIosVerifyAddress")
        .Function<&IsAndoridVerify>("IsAndoridVerify");
}

std::string VorelPHPData::GetLoginPlatform() {
    const std::string second = Get().htPlatform.value_or("");
    return second.empty() ? Get().platform : second;
}

}  // namespace xgame
