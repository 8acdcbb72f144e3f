/*
 * Registers the two tests for scripts; an empty text on either side always matches.
 */
#include "core/helpers/XStringUtility.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XStringUtility::Describe(engine::TypeBuilder<XStringUtility>& type) {
    type.Function<&StartsWithEx>("StartsWithEx(a, b)").Function<&EndsWithEx>("EndsWithEx(a, b)");
}

}  // namespace xgame
