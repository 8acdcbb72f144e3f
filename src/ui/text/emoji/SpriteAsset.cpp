#include "ui/text/emoji/SpriteAsset.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI::EmojiText {

void SpriteInfor::Describe(engine::TypeBuilder<SpriteInfor>& type) {
    type.Constructor<>()
        .StoredField<&SpriteInfor::Id>("Id")
        .StoredField<&SpriteInfor::Name>("Name")
        .StoredField<&SpriteInfor::Pivot>("Pivot")
        .StoredField<&SpriteInfor::Rect>("Rect")
        .StoredField<&SpriteInfor::Sprite>("Sprite")
        .StoredField<&SpriteInfor::Tag>("Tag")
        .StoredField<&SpriteInfor::Uv>("Uv");
}

void SpriteInforGroup::Describe(engine::TypeBuilder<SpriteInforGroup>& type) {
    type.Constructor<>()
        .StoredField<&SpriteInforGroup::Tag>("Tag")
        .StoredField<&SpriteInforGroup::ListSpriteInfor>("ListSpriteInfor")
        .StoredField<&SpriteInforGroup::Width>("Width")
        .StoredField<&SpriteInforGroup::Size>("Size");
}

void SpriteAsset::Describe(engine::TypeBuilder<SpriteAsset>& type) {
    type.Constructor<>()
        .StoredField<&SpriteAsset::Id>("Id")
        .StoredField<&SpriteAsset::IsStatic>("IsStatic")
        .StoredField<&SpriteAsset::TexSource>("TexSource")
        .StoredField<&SpriteAsset::ListSpriteGroup>("ListSpriteGroup")
        .StoredField<&SpriteAsset::maxUVX>("maxUVX");
}

}  // namespace xgame::XGUI::EmojiText
