/*
 * Describes the emoji atlas to the type system: an asset holds groups, and each group holds its
 * frames. All three types can be constructed without arguments, and their fields are registered as
 * stored under script names.
 */
#include "ui/text/emoji/SpriteAsset.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI::EmojiText {

// The script names start with a capital where the members do not, so uv is reached as "Uv".
void SpriteInfor::Describe(engine::TypeBuilder<SpriteInfor>& type) {
    type.Constructor<>()
        .StoredField<&SpriteInfor::id>("Id")
        .StoredField<&SpriteInfor::name>("Name")
        .StoredField<&SpriteInfor::pivot>("Pivot")
        .StoredField<&SpriteInfor::rect>("Rect")
        .StoredField<&SpriteInfor::sprite>("Sprite")
        .StoredField<&SpriteInfor::tag>("Tag")
        .StoredField<&SpriteInfor::uv>("Uv");
}

void SpriteInforGroup::Describe(engine::TypeBuilder<SpriteInforGroup>& type) {
    type.Constructor<>()
        .StoredField<&SpriteInforGroup::tag>("Tag")
        .StoredField<&SpriteInforGroup::listSpriteInfor>("ListSpriteInfor")
        .StoredField<&SpriteInforGroup::width>("Width")
        .StoredField<&SpriteInforGroup::size>("Size");
}

// The last field keeps its lower-case name, so renaming it to match the others would change what
// scripts look up.
void SpriteAsset::Describe(engine::TypeBuilder<SpriteAsset>& type) {
    type.Constructor<>()
        .StoredField<&SpriteAsset::id>("Id")
        .StoredField<&SpriteAsset::isStatic>("IsStatic")
        .StoredField<&SpriteAsset::texSource>("TexSource")
        .StoredField<&SpriteAsset::listSpriteGroup>("ListSpriteGroup")
        .StoredField<&SpriteAsset::maxUVX>("maxUVX");
}

}  // namespace xgame::XGUI::EmojiText
