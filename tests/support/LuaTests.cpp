/*
 * Turns Lua test files into separate GoogleTest cases before the run starts. The files are scanned
 * as text, not executed, and a matching line registers a factory that holds the file and the
 * test's name. When that case runs, it executes the whole file, then looks up the name in the
 * prelude's `tests` table and runs the function found there.
 */
#include "support/LuaTests.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "support/GameTest.h"
#include "support/Setup.h"

namespace test {
namespace {

constexpr std::string_view kSuffix = ".test.lua";
constexpr std::string_view kOpening = "test(\"";

class LuaTest : public GameTest {
public:
    LuaTest(std::filesystem::path file, std::string name)
        : m_File(std::move(file)), m_Name(std::move(name)) {}

    void TestBody() override {
        Lua().Run(engine::ReadFile(m_File), m_File.filename().string());
        const auto tests = Lua().Run("return require('support.prelude').tests", "run");
        RunLua(tests.As<engine::LuaTable>().Get<engine::LuaFunction>(m_Name));
    }

private:
    std::filesystem::path m_File;
    std::string m_Name;
};

void RegisterFile(const std::filesystem::path& file) {
    // One stem for each of the two extensions: door.test.lua becomes door.test, then door, so the
    // suite is doorLua.
    const std::string suite = file.stem().stem().string() + "Lua";
    int lineNumber = 0;
    for (const std::string& line : engine::SplitLines(engine::ReadFile(file))) {
        ++lineNumber;
        if (!line.starts_with(kOpening)) continue;
        const std::string name =
            line.substr(kOpening.size(), line.find('"', kOpening.size()) - kOpening.size());
        // GoogleTest gets an identifier, such as opens_twice for "opens twice", while the
        // unchanged name stays the key into the Lua table.
        std::string identifier = name;
        std::ranges::replace_if(identifier, [](unsigned char c) { return !std::isalnum(c); }, '_');
        testing::RegisterTest(suite.c_str(), identifier.c_str(), nullptr, nullptr, file.c_str(),
                              lineNumber, [=]() -> GameTest* { return new LuaTest(file, name); });
    }
}

}  // namespace

void RegisterLuaTests() {
    // A folder below with a CMakeLists.txt is a test program of its own.
    for (auto entry = std::filesystem::recursive_directory_iterator(Folder());
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && std::filesystem::exists(entry->path() / "CMakeLists.txt")) {
            entry.disable_recursion_pending();
        } else if (entry->path().string().ends_with(kSuffix)) {
            RegisterFile(entry->path());
        }
    }
}

}  // namespace test
