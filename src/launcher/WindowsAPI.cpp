#include "launcher/WindowsAPI.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void WindowsAPI::Describe(engine::TypeBuilder<WindowsAPI>& type) {
    type.Property<&wrapper>("wrapper")
        .Property<&winHWND>("winHWND")
        .Function<&GetMainWindowHandle>("GetMainWindowHandle")
        .Function<&IsMainWindow>("IsMainWindow(handle)")
        .Function<&_SetWindowLong>("_SetWindowLong(handle, index, value)")
        .Function<&SetWindowNotBorder>("SetWindowNotBorder(isNotBorder)")
        .Function<&SetWindowTitle>("SetWindowTitle(title)");
}

}  // namespace xgame
