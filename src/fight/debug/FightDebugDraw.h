#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "fight/debug/DrawLineData.h"

namespace xgame::fight {

class FightProgram;

/// Outlines the hit areas of a skill for five seconds of engine time, on the fight driver's node.
///
/// A skill's target description is a run of groups in square brackets, each of integer fields:
/// shape (1 rectangle, 2 sector, 3 circle), anchor (1 at the attacker, 2 at the fight point on
/// the defender), then the shape's sizes: length and width, radius and angle, or radius, centre
/// distance and centre angle.
class FightDebugDraw : public engine::Component {
public:
    using Fields = std::vector<std::string>;

    static void Describe(engine::TypeBuilder<FightDebugDraw>& type);

    /// Added to the fight driver's node on first use; null while there is no driver. Scripts
    /// reach it as `Instance`, of the fight's own driver.
    static FightDebugDraw* Instance(FightProgram* driver);

    /// Replaces what is drawn by the areas of one skill, when bit 8 of `targetType` is set. A
    /// group too short for its shape, or with a field that is not an integer, is an error.
    void DrawArea(int targetType, const std::string& targetParam, engine::Vector3 fightPoint,
                  engine::Transform* attacker, engine::Transform* defencer);
    /// Takes every outline away.
    void Clean();

    /// Places one group's shape at `nDot`; sectors and circles are turned toward `end`.
    void DebugDraw(engine::Transform& entity, const Fields& fields, engine::Vector3 nDot,
                   engine::Vector3 end, engine::Vector3 dir);
    /// Adds the outline of one shape, facing along `dir`, around `center`.
    void DebugShape(engine::Transform& target, int tType, const Fields& fields,
                    engine::Vector3 center, engine::Vector3 dir);

    const std::vector<DrawLineData>& GetLineDatas() const { return m_LineDatas; }

private:
    static constexpr float kLifeTime = 5;

    void OnFrame() override;
    void OnDestroy() override;

    static inline engine::Ref<FightDebugDraw> s_Instance;

    std::vector<DrawLineData> m_LineDatas;
};

}  // namespace xgame::fight
