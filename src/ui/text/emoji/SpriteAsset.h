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

    int id = 0;
    std::string name;
    engine::Vector2 pivot;
    engine::Rect rect;
    engine::Ref<engine::Sprite> sprite;
    std::string tag;
    std::vector<engine::Vector2> uv;
};

/// An emoji that texts name by `Tag`, and the room it takes: `Size` high, `Size` x `Width` wide.
struct SpriteInforGroup {
    static void Describe(engine::TypeBuilder<SpriteInforGroup>& type);

    std::string tag;
    std::vector<SpriteInfor> listSpriteInfor;
    float width = 1;
    float size = 24;
};

/// One texture of emoji, which texts name by `Id`.
class SpriteAsset : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<SpriteAsset>& type);

    int id = 0;
    bool isStatic = false;
    engine::Ref<engine::Texture> texSource;
    std::vector<SpriteInforGroup> listSpriteGroup;
    float maxUVX = 1;
};

}  // namespace xgame::XGUI::EmojiText
