#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/script/Describable.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace xgame::XGUI::EmojiText {

/// One frame of an emoji. Only the `Uv` of a group's first frame is drawn: one for each corner,
/// in the order of a text's quad.
struct SpriteInfor {
    static void Describe(engine::TypeBuilder<SpriteInfor>& type);

    int Id = 0;
    std::string Name;
    engine::Vector2 Pivot;
    engine::Rect Rect;
    engine::Ref<engine::Sprite> Sprite;
    std::string Tag;
    std::vector<engine::Vector2> Uv;
};

/// An emoji that texts name by `Tag`, and the room it takes: `Size` high, `Size` x `Width` wide.
struct SpriteInforGroup {
    static void Describe(engine::TypeBuilder<SpriteInforGroup>& type);

    std::string Tag;
    std::vector<SpriteInfor> ListSpriteInfor;
    float Width = 1;
    float Size = 24;
};

/// One texture of emoji, which texts name by `Id`.
class SpriteAsset : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<SpriteAsset>& type);

    int Id = 0;
    bool IsStatic = false;
    engine::Ref<engine::Texture> TexSource;
    std::vector<SpriteInforGroup> ListSpriteGroup;
    float maxUVX = 1;
};

}  // namespace xgame::XGUI::EmojiText
