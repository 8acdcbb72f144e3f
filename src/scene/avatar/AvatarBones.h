#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/world/Transform.h"

namespace xgame {

class XAvatarBoneData;

/// How a skinned mesh made for one skeleton is bound to another, by bone names. The functions
/// only read their arguments, so the main avatar's parts and the story avatar's share them.
class AvatarBones {
public:
    using Map = engine::OrderedMap<std::string, engine::Ref<engine::Transform>>;
    using List = std::vector<engine::Ref<engine::Transform>>;

    /// What a mesh gets: its bones, in the order of the bone data, and the root bone, null when
    /// the bone data names none that the skeleton has.
    struct Skin {
        List bones;
        engine::Ref<engine::Transform> root;
        /// Names of the bone data that the skeleton lacks.
        std::vector<std::string> missing;
    };

    /// Every transform at or below `root` whose node is active itself, by name, depth first; the
    /// first of a name is the bone, and `repeated` hears of the others.
    static Map Collect(engine::Transform& root,
                       const engine::Callback<void(const std::string&)>& repeated = {});

    /// Entry n of the list is the bone that the mesh's bone binding n names, so that every
    /// vertex keeps its bone: a name the skeleton lacks leaves a null entry, which the renderer
    /// treats as a missing bone, and missing names at the end are left off, so the list may be
    /// shorter than the names. Empty names are no binding and take no entry.
    static Skin Bind(const XAvatarBoneData& data, const Map& bones);

    static engine::Ref<engine::Transform> Find(const Map& bones, std::string_view name);
};

}  // namespace xgame
