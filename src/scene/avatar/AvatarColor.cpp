/*
 * Passes an avatar's four dye colours to a part's material component, choosing the slots by part
 * type.
 */
#include "scene/avatar/AvatarColor.h"

#include "scene/avatar/AvatarPartType.h"
#include "scene/materials/XMaterialComponent.h"

namespace xgame {
namespace {

// The enumerators are passed on as slot numbers 0 to 3, so their order must not change.
enum DyeSlot { kHair, kClothes, kBaldric, kMetal };

}  // namespace

void AvatarColor::Dye(XMaterialComponent& component, int partType) const {
    if (partType == ToInt(AvatarPartType::Body) || partType == ToInt(AvatarPartType::RWeapon) ||
        partType == ToInt(AvatarPartType::LWeapon)) {
        component.UpdateMaterialColor(kClothes, clothesColor);
        component.UpdateMaterialColor(kBaldric, baldricColor);
        component.UpdateMaterialColor(kMetal, metalColor);
    } else if (partType == ToInt(AvatarPartType::Head)) {
        component.UpdateMaterialColor(kHair, hairColor);
        // On the head these three go to the hair slot, with their own number as the sub-slot.
        component.UpdateMaterialColor(kHair, clothesColor, kClothes);
        component.UpdateMaterialColor(kHair, baldricColor, kBaldric);
        component.UpdateMaterialColor(kHair, metalColor, kMetal);
    }
}

}  // namespace xgame
