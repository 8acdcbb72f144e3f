#pragma once

#include <string>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::XGame::Fight {

/// A knock-up, as the configuration describes it.
class CfgBlowyInfo : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<CfgBlowyInfo>& type);

    int id = 0;
    /// Non-zero: the victim stays up until told to fall.
    int fllowAttack = 0;
    int hitPlayer = 0;
    /// Seconds of hovering at the top.
    float floatTime = 0;
    float upSpeed = 0;
    /// The launch angle in degrees.
    int angle = 0;
    float downSpeed = 0;
    float gravity = 0;
    int canRecover = 0;
};

/// The names of the kinds of attack animation.
class CEAttAniType {
public:
    static void Describe(engine::TypeBuilder<CEAttAniType>& type);

    static inline const std::string attack = "attack";
    static inline const std::string skill = "skill";
    static inline const std::string warning = "warning";
    static inline const std::string Passive = "Passive";
    static inline const std::string assault = "assault";
    static inline const std::string jump = "jump";
    static inline const std::string flicker = "flicker";
    static inline const std::string around = "around";
    static inline const std::string roll = "roll";
    static inline const std::string move = "move";
};

}  // namespace xgame::XGame::Fight
