#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scene/avatar/AvatarPartNames.h"

namespace test {
namespace {

using xgame::AvatarPartNames;

// Names about the size of the copy that a part compares first: 23 characters, one more, and a
// long one, each beside a name that differs only in its last character.
const std::string k23 = "role_1001_body_a.preset";
const std::string k23Other = "role_1001_body_a.presex";
const std::string k24 = "role_1001_body_ab.preset";
const std::string k24Other = "role_1001_body_ab.presex";
const std::string kLong = "characters/role_1001/role_1001_body_ab.preset";
const std::string kLongOther = "characters/role_1001/role_1001_body_ab.presex";
// Names as scripts give them.
using Name = std::optional<std::string>;

TEST(AvatarPartNames, TellsANameFromOneThatDiffersAnywhere) {
    struct Case {
        Name held;
        Name asked;
        bool holds;
    };
    const Case cases[] = {
        {"", std::nullopt, true},   {"", "", true},
        {"", "a", false},           {"a", std::nullopt, false},
        {k23, k23, true},           {k23, k23Other, false},
        {k23, k24, false},          {k24, k24, true},
        {k24, k24Other, false},     {k24, k24.substr(0, 23), false},
        {k24, k23, false},          {kLong, kLong, true},
        {kLong, kLongOther, false}, {kLong, kLong + "x", false},
    };
    for (const Case& c : cases) {
        AvatarPartNames names("");
        names.Set(AvatarPartNames::kMesh, c.held);
        EXPECT_EQ(names.Holds(AvatarPartNames::kMesh, c.asked), c.holds)
            << *c.held << " / " << c.asked.value_or("null");
        EXPECT_EQ(names.Get(AvatarPartNames::kMesh), *c.held);
    }
}

TEST(AvatarPartNames, AShorterNameReplacesALongOneAndBack) {
    AvatarPartNames names("Hand.R");
    for (const Name& name : {Name(kLong), Name("ab"), Name(k24), Name(k23), Name(kLong), Name()}) {
        names.Set(AvatarPartNames::kSkeleton, name);
        EXPECT_TRUE(names.Holds(AvatarPartNames::kSkeleton, name)) << name.value_or("null");
        EXPECT_FALSE(names.Holds(AvatarPartNames::kSkeleton, Name(kLongOther)));
        EXPECT_EQ(names.Get(AvatarPartNames::kSkeleton), name.value_or(""));
    }
    // Given its own name again, a name keeps it; the others are untouched throughout.
    names.Set(AvatarPartNames::kAttachBone,
              std::string_view(names.Get(AvatarPartNames::kAttachBone)));
    EXPECT_TRUE(names.Holds(AvatarPartNames::kAttachBone, Name("Hand.R")));
    EXPECT_TRUE(names.Holds(AvatarPartNames::kMesh, Name()));
}

}  // namespace
}  // namespace test
