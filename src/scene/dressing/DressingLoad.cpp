/*
 * Passes load requests to the game interface and decides what becomes of the asset that arrives. A
 * usable template goes to `place`, whose receiver later returns it through ReleaseDressing;
 * anything else is released on the spot. Without a game interface nothing is loaded and `place` is
 * not called.
 */
#include "scene/dressing/DressingLoad.h"

#include "engine/world/SceneNode.h"
#include "scene/story/XSInterface.h"

namespace xgame {
namespace {

void Release(XSInterface::GameInterface& game, const engine::Ref<engine::Object>& asset) {
    if (asset && game.CacheContainsRawObject(asset)) game.DestroyAsset(asset, 0);
}

constexpr std::string_view kTemplateEnding = ".preset";

}  // namespace

void AddTemplateEnding(std::string& assetName) {
    if (!assetName.ends_with(kTemplateEnding)) assetName += kTemplateEnding;
}

void LoadDressing(const std::string& assetName, const engine::Ref<engine::Object>& owner,
                  engine::Callback<void(engine::Ref<engine::SceneNode>)> place) {
    // The callback holds this copy, so an asset goes back to the interface that loaded it even if
    // the static one has been replaced meanwhile.
    const auto game = XSInterface::s_GameInterface;
    if (!game) return;
    game->LoadAsset(assetName, [game, owner, place](engine::Ref<engine::Object> asset) {
        const auto piece = asset.As<engine::SceneNode>();
        if (!piece || !piece->IsTemplate() || !owner || owner->IsBeingDestroyed()) {
            return Release(*game, asset);
        }
        place(piece);
    });
}

void ReleaseDressing(const engine::Ref<engine::SceneNode>& piece) {
    if (const auto& game = XSInterface::s_GameInterface) Release(*game, piece);
}

}  // namespace xgame
