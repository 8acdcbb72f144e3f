/*
 * Stores whether a mask's own graphic is drawn; a change only queues the graphics again, since it
 * leaves the set of masks as it was.
 */
#include "engine/canvas/containers/Mask.h"

#include <utility>

#include "engine/script/TypeBuilder.h"

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.StoredProperty<&Mask::m_ShowMaskGraphic, &Mask::ShowsMaskGraphic,
                        &Mask::SetShowMaskGraphic>("showMaskGraphic");
}

void Mask::SetShowMaskGraphic(bool shows) {
    if (std::exchange(m_ShowMaskGraphic, shows) != shows) RefreshGraphics();
}

}  // namespace engine
