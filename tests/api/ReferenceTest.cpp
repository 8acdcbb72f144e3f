/*
 * Compares the stored Lua reference with one generated from the header comments.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/script/HeaderComments.h"
#include "engine/script/LuaReference.h"
#include "support/Setup.h"

TEST(Reference, IsCurrent) {
    const std::string root = std::string(test::Folder()) + "/../..";
    const std::string path = root + "/docs/xgame.d.lua";
    const std::string reference =
        engine::WriteLuaReference(engine::HeaderComments::Read(root + "/src"));
    // With this variable set the file is rewritten first, so the comparison then reads the new
    // text.
    if (std::getenv("XGAME_UPDATE_REFERENCE")) engine::WriteFile(path, reference);
    EXPECT_TRUE(engine::ReadFile(path) == reference) << "Run scripts/update-reference";
}
