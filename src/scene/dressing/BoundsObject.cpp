/*
 * Registers the box as stored data named `bounds`; it has no behaviour.
 */
#include "scene/dressing/BoundsObject.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void BoundsObject::Describe(engine::TypeBuilder<BoundsObject>& type) {
    type.Stored<&BoundsObject::bounds>("bounds");
}

}  // namespace xgame
