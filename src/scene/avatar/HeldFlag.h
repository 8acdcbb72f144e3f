#pragma once

namespace xgame {

/// Holds a flag up for as long as it lives, through a script's error too: the avatars use it to
/// tell a call that scripts made from inside their own notice.
class HeldFlag {
public:
    explicit HeldFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
    HeldFlag(const HeldFlag&) = delete;
    HeldFlag& operator=(const HeldFlag&) = delete;
    ~HeldFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

}  // namespace xgame
