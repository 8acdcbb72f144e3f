/*
 * Turns a skill's target description into outlines and keeps them on screen for a limited time.
 * DrawArea clears the old shapes, checks the groups, then sends each through DebugDraw, which
 * finds its centre, and DebugShape, which creates a node and stores a record in m_LineDatas.
 * Drawing itself waits for OnFrame, which drops expired records and passes the rest to DrawTool. A
 * record and its node belong together, so whatever removes one must also destroy the other.
 */
#include "fight/debug/FightDebugDraw.h"

#include <stdexcept>

#include "core/fight/FightMathf2.h"
#include "core/helpers/StringUtils.h"
#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "fight/debug/DrawTool.h"
#include "fight/frame/FightProgram.h"

namespace xgame::fight {

using engine::Vector3;

namespace {

constexpr int kDrawBit = 8;

enum Shape { kRectangle = 1, kSector = 2, kCircle = 3 };
enum Anchor { kAtAttacker = 1, kAtDefender = 2 };

/// Field `index` of a group as an integer; a script's mistake in the description is its error.
int Field(const FightDebugDraw::Fields& fields, size_t index) {
    if (index >= fields.size())
        throw std::invalid_argument("【战斗】 DrawArea: the group has " +
                                    std::to_string(fields.size()) + " fields, field " +
                                    std::to_string(index) + " is missing");
    const auto value = engine::ParseInt(fields[index]);
    if (!value)
        throw std::invalid_argument("【战斗】 DrawArea: field " + std::to_string(index) + " \"" +
                                    fields[index] + "\" is not an integer");
    return *value;
}

/// Reads every field the group's shape uses, so that a bad group fails before anything is drawn.
void CheckGroup(const FightDebugDraw::Fields& fields) {
    const int shape = Field(fields, 0);
    Field(fields, 1);
    // The highest field index the shape reads: a rectangle needs four fields, a sector or circle
    // five, and an unknown shape only its shape and anchor.
    const size_t last = shape == kRectangle ? 3 : (shape == kSector || shape == kCircle) ? 4 : 1;
    for (size_t i = 2; i <= last; ++i) Field(fields, i);
}

}  // namespace

void FightDebugDraw::Describe(engine::TypeBuilder<FightDebugDraw>& type) {
    type.Method<&FightDebugDraw::DrawArea>(
            "DrawArea(targetType, targetParam, fightPoint, attacker, defencer)")
        .Method<&FightDebugDraw::Clean>("Clean");
}

FightDebugDraw* FightDebugDraw::Instance(FightProgram* driver) {
    // Once an instance exists it is returned whatever driver is passed, even null.
    if (s_Instance) return s_Instance.Get();
    if (!driver) return nullptr;
    s_Instance = &driver->GetNode().GetOrAddComponent<FightDebugDraw>();
    return s_Instance.Get();
}

void FightDebugDraw::DrawArea(int targetType, const std::string& targetParam, Vector3 fightPoint,
                              engine::Transform* attacker, engine::Transform* defencer) {
    // Runs before the checks below, so a call without the draw bit or an attacker still removes
    // the previous outlines.
    Clean();
    const auto groups = XGame::Utils::StringUtils::AnalysisToArray(targetParam);
    if ((targetType & kDrawBit) == 0 || !attacker) return;
    for (const auto& group : groups) CheckGroup(group);

    const Vector3 from = attacker->GetPosition();
    // The fight point is taken at the attacker's height, which keeps the direction level: from (0,
    // 1, 0) to (3, 5, 4) it is (0.6, 0, 0.8).
    const Vector3 dir = (Vector3(fightPoint.x, from.y, fightPoint.z) - from).Normalized();
    for (const auto& group : groups) {
        const int anchor = Field(group, 1);
        if (anchor == kAtAttacker) {
            DebugDraw(*attacker, group, from, fightPoint, dir);
        } else if (anchor == kAtDefender && defencer) {
            // The two points swap places here, so a circle's angle is measured from the line back
            // to the attacker, while the shape still faces along the attack.
            DebugDraw(*defencer, group, fightPoint, from, dir);
        }
    }
}

void FightDebugDraw::Clean() {
    for (const DrawLineData& data : m_LineDatas) engine::Destroy(data.linObj);
    m_LineDatas.clear();
}

void FightDebugDraw::DebugDraw(engine::Transform& entity, const Fields& fields, Vector3 nDot,
                               Vector3 end, Vector3 dir) {
    // The calculation is done on the ground plane: the y of a CPoint holds the world z.
    XGame::Fight::CPoint origin(nDot.x, nDot.z);
    const int shape = Field(fields, 0);
    if (shape == kSector || shape == kCircle) {
        double r = 0;
        double a = 0;
        XGame::Fight::FightMathf2::XYToPolarCoordinate(
            XGame::Fight::CPoint(end.x - origin.x, end.z - origin.y), r, a);
        // Only a circle is moved off its anchor. Its angle field is added to the bearing toward
        // `end`, so distance 5 with angle 0 puts the centre 5 units along that line. A sector has
        // distance 0 and stays on the anchor.
        const double distance = shape == kCircle ? Field(fields, 3) : 0;
        XGame::Fight::CPoint offset;
        XGame::Fight::FightMathf2::PolarCoordinateToXY(distance, Field(fields, 4) + a, offset);
        origin.x += offset.x;
        origin.y += offset.y;
    }
    // Height comes from the entity, not from `nDot`, so an area at the fight point lies at the
    // defender's own height.
    const Vector3 center(static_cast<float>(origin.x), entity.GetPosition().y,
                         static_cast<float>(origin.y));
    DebugShape(entity, shape, fields, center, dir);
}

void FightDebugDraw::DebugShape(engine::Transform& /*target*/, int tType, const Fields& fields,
                                Vector3 center, Vector3 dir) {
    const char* name = tType == kRectangle ? "矩形范围"
                       : tType == kSector  ? "扇形范围"
                       : tType == kCircle  ? "圆形范围"
                                           : "范围";
    const auto node = engine::SceneNode::Create(name, &GetTransform());
    engine::Transform& placed = node->GetTransform();
    placed.SetLocalPosition(Vector3::Zero());
    placed.SetLocalRotation(engine::Quaternion::Identity());
    // The outline's axes are those of its own node, turned along the attack.
    placed.LookAt(placed.GetPosition() + dir);

    DrawLineData data;
    data.linObj = node;
    data.target = &placed;
    // Read after LookAt and stored by value, so the outline keeps this direction even if the
    // driver's node turns later.
    data.forward = placed.GetForward();
    data.startTime = static_cast<float>(engine::Time::Now());
    if (tType == kRectangle) {
        data.drawType = FtDrawType::DrawRectangle;
        data.length = static_cast<float>(Field(fields, 2));
        data.width = static_cast<float>(Field(fields, 3));
        data.center = center;
        data.right = placed.GetRight();
    } else if (tType == kSector) {
        data.drawType = FtDrawType::DrawSector;
        data.radius = static_cast<float>(Field(fields, 2));
        data.angle = static_cast<float>(Field(fields, 3));
        data.offAngle = static_cast<float>(Field(fields, 4));
        data.center = center;
    } else if (tType == kCircle) {
        data.drawType = FtDrawType::DrawCircle;
        data.radius = static_cast<float>(Field(fields, 2));
        data.offSetDis = static_cast<float>(Field(fields, 3));
        data.offAngle = static_cast<float>(Field(fields, 4));
        data.center = center;
    }
    m_LineDatas.push_back(std::move(data));
}

void FightDebugDraw::OnFrame() {
    const auto now = static_cast<float>(engine::Time::Now());
    // Expired records go before the drawing loop, so no destroyed node is drawn on. The predicate
    // runs once for each record, which lets it destroy the node as well.
    std::erase_if(m_LineDatas, [now](const DrawLineData& data) {
        // A shape started at 12 is still drawn at 17 and goes on the first frame after that.
        if (now - data.startTime <= kLifeTime) return false;
        engine::Destroy(data.linObj);
        return true;
    });
    for (const DrawLineData& data : m_LineDatas) {
        if (data.drawType == FtDrawType::DrawSector) {
            DrawTool::DrawSector(data);
        } else if (data.drawType == FtDrawType::DrawCircle) {
            DrawTool::DrawCircle(data);
        } else if (data.drawType == FtDrawType::DrawRectangle) {
            DrawTool::DrawRectangle(data);
        } else {
            break;
        }
    }
}

void FightDebugDraw::OnDestroy() {
    Clean();
    // Forgets the shared instance only if it is this one, so that the next call to Instance with a
    // driver can set up another.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

}  // namespace xgame::fight
