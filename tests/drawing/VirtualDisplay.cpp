/*
 * Runs a private Xvfb server as a child process, steers it with xdotool and reads pixels from the
 * screen file that the server keeps in a temporary folder. The constructor waits until the server
 * reports its number through a pipe and then sets DISPLAY, so whatever opens a display must come
 * after it.
 */
#include "drawing/VirtualDisplay.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace test {
namespace {

/// The header of the server's screen file is big-endian 32-bit words.
enum HeaderWord { kHeaderSize = 0, kBytesPerRow = 12, kPaletteSize = 19 };
constexpr std::size_t kPaletteEntryBytes = 12;
constexpr std::size_t kPixelBytes = 4;

// The enum counts words, not bytes: kPaletteSize starts at byte 76. Going through unsigned char
// keeps bytes from 0x80 up from turning negative; the bytes 00 00 01 90 give 400.
std::size_t ReadWord(const std::string& file, HeaderWord word) {
    std::size_t value = 0;
    for (const unsigned char byte : file.substr(word * sizeof(std::uint32_t), 4)) {
        value = value << 8 | byte;
    }
    return value;
}

// Reading one byte at a time takes nothing after the newline. A closed pipe or an error returns
// what came so far, perhaps nothing.
std::string ReadLine(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    // The strings are built before the fork, so the child has nothing left to allocate before it
    // becomes the server.
    const std::string size = engine::Format("{0}x{1}x24", width, height);
    const std::string writeEnd = std::to_string(ends[1]);
    const std::string folder = m_Folder.Path();
    m_Process = fork();
    if (m_Process == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", size.c_str(),
               "-fbdir", folder.c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
        // Reached only if execlp fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent holds this end open, ReadLine would wait forever for a server that died
    // before writing.
    close(ends[1]);
    // The server picks a free number, and writes it when it is ready.
    const std::string number = ReadLine(ends[0]);
    close(ends[0]);
    if (number.empty()) throw std::runtime_error("cannot start Xvfb: run scripts/install-packages");
    setenv("DISPLAY", (":" + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_Process, SIGTERM);
    waitpid(m_Process, nullptr, 0);
}

void VirtualDisplay::Do(const std::string& commands) const {
    if (std::system(("xdotool " + commands).c_str()) != 0) {
        throw std::runtime_error("xdotool failed: " + commands);
    }
}

engine::Color32 VirtualDisplay::GetPixel(int x, int y) const {
    const std::string file = engine::ReadFile(m_Folder.Path() + "/Xvfb_screen0");
    // The pixels follow the header and the palette, top row first. With a header of 160 bytes, 256
    // palette entries and rows of 400 bytes, pixel (5, 2) starts at 160 + 3072 + 800 + 20 = 4052.
    const std::size_t start = ReadWord(file, kHeaderSize) +
                              ReadWord(file, kPaletteSize) * kPaletteEntryBytes +
                              ReadWord(file, kBytesPerRow) * y + kPixelBytes * x;
    // at() throws for an offset beyond the end of the file.
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(file.at(start + index)); };
    // The file holds blue first, then green and red.
    return {byte(2), byte(1), byte(0)};
}

}  // namespace test
