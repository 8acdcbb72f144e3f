/*
 * Adds the emoji types to the script type registry under their full script names. Plain records
 * are added without a base, while the asset, the layer, the registry component and the text name
 * theirs. The view types are registered first, whatever the registry then answers about this
 * module.
 */
#include "ui/text/emoji/EmojiTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/text/emoji/InlineMarkup.h"
#include "ui/text/emoji/SpriteAsset.h"
#include "ui/text/emoji/SpriteGraphic.h"
#include "ui/text/emoji/XInlineManager.h"
#include "ui/text/emoji/XInlineText.h"
#include "ui/views/ViewTypes.h"

namespace xgame {

using namespace XGUI;
using namespace XGUI::EmojiText;
using engine::Component;

void RegisterEmojiTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // On false the function leaves with none of the emoji types added by this call.
    if (!types.BeginModule("ui/text/emoji")) return;
    types.Add<SpriteInfor>("XGUI.EmojiText.SpriteInfor");
    types.Add<SpriteInforGroup>("XGUI.EmojiText.SpriteInforGroup");
    types.Add<SpriteAsset, engine::Asset>("XGUI.EmojiText.SpriteAsset");
    types.Add<SpriteTagInfo>("XGUI.EmojiText.SpriteTagInfo");
    types.Add<HrefInfo>("XGUI.EmojiText.HrefInfo");
    types.Add<XInlineData>("XGUI.EmojiText.XInlineData");
    types.Add<SpriteGraphic, engine::Graphic>("XGUI.EmojiText.SpriteGraphic");
    types.Add<XInlineManager, Component>("XGUI.EmojiText.XInlineManager");
    types.Add<XInlineText, engine::Text>("XGUI.EmojiText.XInlineText");
}

}  // namespace xgame
