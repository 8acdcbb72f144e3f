#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace xgame {

namespace XGUI {
class XImageNode;
}

/// The images of a group, as its template holds them.
struct XImageGroupStructure {
    struct EngineObject {
        static void Describe(engine::TypeBuilder<EngineObject>& type);

        /// The node of the target's image, which is looked up once; null for other targets.
        XGUI::XImageNode* GetNode();

        std::string name;
        engine::Ref<engine::Object> target;
        engine::Ref<XGUI::XImageNode> node;
    };

    static void Describe(engine::TypeBuilder<XImageGroupStructure>& type);

    std::vector<EngineObject> engineObjects;
};

}  // namespace xgame
