/*
 * Publishes the window constants and stub functions to scripts under fixed names, so script calls
 * resolve although the functions ignore their arguments and change nothing.
 */
#include "launcher/WindowsAPI.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void WindowsAPI::Describe(engine::TypeBuilder<WindowsAPI>& type) {
    type.Property<&kWrapper>("wrapper")
        .Property<&kMainWindowHandle>("winHWND")
        .Function<&GetMainWindowHandle>("GetMainWindowHandle")
        .Function<&IsMainWindow>("IsMainWindow(handle)")
        .Function<&SetWindowLongValue>("_SetWindowLong(handle, index, value)")
        .Function<&SetWindowNotBorder>("SetWindowNotBorder(isNotBorder)")
        .Function<&SetWindowTitle>("SetWindowTitle(title)");
}

}  // namespace xgame
