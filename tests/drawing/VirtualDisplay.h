#pragma once

#include <string>

#include "engine/math/Color.h"
#include "support/TempFolder.h"

namespace test {

/// An X server of this test's own, which DISPLAY names from now on. It has no window manager.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Works the real mouse and keyboard with xdotool commands, such as "mousemove 5 5 click 1".
    void Do(const std::string& commands) const;
    /// What the display shows, counted from the top left.
    engine::Color32 GetPixel(int x, int y) const;

private:
    TempFolder m_Folder;
    int m_Process = 0;
};

}  // namespace test
