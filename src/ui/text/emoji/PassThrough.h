#pragma once

namespace xgame::XGUI::EmojiText {

/// Marks a component whose node hands pointer presses on to what lies below it, so that a text
/// passing on a click skips it.
class PassThrough {
protected:
    ~PassThrough() = default;
};

}  // namespace xgame::XGUI::EmojiText
