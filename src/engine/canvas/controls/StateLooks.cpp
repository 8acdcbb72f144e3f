/*
 * Registers the fields of both sets of looks with the type builder under the names they are stored
 * by, along with a default constructor.
 */
#include "engine/canvas/controls/StateLooks.h"

#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void StateColors::Describe(TypeBuilder<StateColors>& type) {
    type.Constructor<>()
        .StoredField<&StateColors::normal>("normal")
        .StoredField<&StateColors::highlighted>("highlighted")
        .StoredField<&StateColors::pressed>("pressed")
        .StoredField<&StateColors::selected>("selected")
        .StoredField<&StateColors::disabled>("disabled")
        .StoredField<&StateColors::fadeDuration>("fadeDuration");
}

// There is no normal entry: Selectable passes a null sprite for that state, which leaves the image
// its own.
void StateSprites::Describe(TypeBuilder<StateSprites>& type) {
    type.Constructor<>()
        .StoredField<&StateSprites::highlighted>("highlighted")
        .StoredField<&StateSprites::pressed>("pressed")
        .StoredField<&StateSprites::selected>("selected")
        .StoredField<&StateSprites::disabled>("disabled");
}

}  // namespace engine
