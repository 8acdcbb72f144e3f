/*
 * Builds the shared property table at the first request and returns that same table afterwards.
 */
#include "scene/looks/LookProperties.h"

namespace xgame::XGame::Scene {

const LookProperties& GetLookProperties() {
    static const LookProperties s_Properties;
    return s_Properties;
}

}  // namespace xgame::XGame::Scene
