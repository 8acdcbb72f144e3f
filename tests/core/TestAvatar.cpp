#include "TestAvatar.h"

#include "engine/script/TypeBuilder.h"

namespace test {

void TestAvatar::Describe(engine::TypeBuilder<TestAvatar>& type) {
    type.Field<&TestAvatar::isUI>("isUI")
        .Field<&TestAvatar::entityType>("entityType")
        .Field<&TestAvatar::boneEffectQuality>("boneEffectQuality");
}

}  // namespace test
