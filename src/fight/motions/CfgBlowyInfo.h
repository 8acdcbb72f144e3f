#pragma once

#include <string>

#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace xgame::fight {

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

    static inline const std::string kAttack = "attack";
    static inline const std::string kSkill = "skill";
    static inline const std::string kWarning = "warning";
    static inline const std::string kPassive = "Passive";
    static inline const std::string kAssault = "assault";
    static inline const std::string kJump = "jump";
    static inline const std::string kFlicker = "flicker";
    static inline const std::string kAround = "around";
    static inline const std::string kRoll = "roll";
    static inline const std::string kMove = "move";
};

}  // namespace xgame::fight
