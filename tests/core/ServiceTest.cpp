#include "core/Service.h"
#include "core/config/ServiceSettings.h"
#include "core/helpers/InputAuxiliary.h"
#include "core/helpers/UIAdpat.h"
#include "core/storage/MD5Utility.h"
#include "engine/device/Screen.h"
#include "support/GameTest.h"

namespace xgame {
namespace {

using Core = test::GameTest;

TEST_F(Core, AServiceIsMadeUnderTheRootAndAgainAfterItsEnd) {
    const auto root = engine::SceneNode::Create("xgame");
    EXPECT_FALSE(Service<InputAuxiliary>::Find());
    const engine::Ref<InputAuxiliary> first = &InputAuxiliary::Instance();
    EXPECT_EQ(first->GetTransform().GetParent(), &root->GetTransform());
    engine::Destroy(root);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(InputAuxiliary::Instance().IsActiveAndEnabled());
}

TEST_F(Core, ServiceSettingsComeFromTheShippedFile) {
    app.Write("services.json", R"({"centreSalt": "abc"})");
    EXPECT_EQ(MD5Utility::StringMd5(ServiceSettings::Get().centreSalt),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ServiceSettings::Get().voiceUrl, "");
}

TEST_F(Core, DamagedServiceSettingsAreReportedWithoutTheirSalts) {
    app.Write("services.json", R"({"centreSalt": "secret)");
    log.Expect("services.json");
    EXPECT_EQ(ServiceSettings::Get().centreSalt, "");
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(Core, TheScaleOfANarrowScreenIsFixedAtFirstUse) {
    engine::Screen::SetSize(1024, 768);
    EXPECT_TRUE(UIAdpat::IsCanAdpScale());
    EXPECT_FLOAT_EQ(UIAdpat::GetAdpTargetScale(), 0.75f);
    engine::Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(UIAdpat::GetAdpTargetScale(), 0.75f);
}

}  // namespace
}  // namespace xgame
