#pragma once

namespace xgame {

/// A component whose listeners the view that binds it removes when that view ends.
class XIEvent {
public:
    virtual void ClearEvent() = 0;

protected:
    ~XIEvent() = default;
};

}  // namespace xgame
