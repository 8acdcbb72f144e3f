#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// The outlines of hit areas. Only the first three are drawn; the solid and flat kinds are names.
enum class FtDrawType {
    DrawSector,
    DrawCircle,
    DrawRectangle,
    DrawRectangle2D,
    DrawSectorSolid,
    DrawCircleSolid,
    DrawRectangleSolid,
    DrawRectangleSolid2D,
};
inline constexpr engine::Enumerator<FtDrawType> kFtDrawTypeNames[] = {
    {"DrawSector", FtDrawType::DrawSector},
    {"DrawCircle", FtDrawType::DrawCircle},
    {"DrawRectangle", FtDrawType::DrawRectangle},
    {"DrawRectangle2D", FtDrawType::DrawRectangle2D},
    {"DrawSectorSolid", FtDrawType::DrawSectorSolid},
    {"DrawCircleSolid", FtDrawType::DrawCircleSolid},
    {"DrawRectangleSolid", FtDrawType::DrawRectangleSolid},
    {"DrawRectangleSolid2D", FtDrawType::DrawRectangleSolid2D},
};

/// One drawn hit area and the node whose line renderer shows it.
struct DrawLineData {
    engine::Ref<engine::SceneNode> linObj;
    engine::Ref<engine::Transform> target;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 center;
    FtDrawType drawType = FtDrawType::DrawSector;
    float angle = 30;
    float radius = 10;
    float length = 10;
    float width = 10;
    float distance = 10;
    /// Engine time.
    float startTime = 0;
    // Recorded for scripts reading a shape back; the outlines do not use them.
    float offSetDis = 0;
    float offAngle = 0;
};

}  // namespace xgame::fight
