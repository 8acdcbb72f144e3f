#include "core/Service.h"
#include "core/config/ServiceSettings.h"
#include "core/helpers/InputAuxiliary.h"
#include "core/helpers/UIAdpat.h"
#include "core/storage/MD5Utility.h"
#include "engine/device/Screen.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/World.h"
#include "support/GameTest.h"

namespace xgame {
namespace {

using Core = test::GameTest;

/// The services' destroy steps, in the order they ran.
std::vector<std::string> s_Ends;

/// A service that notes its end, and asks then for the service made before it.
template <int N>
struct Noted : engine::Component {
    static constexpr std::string_view kName[] = {"First", "Second", "Third"};
    static Noted& Instance() { return Service<Noted>::Get({kName[N]}); }

    void OnDestroy() override {
        s_Ends.emplace_back(kName[N]);
        if constexpr (N > 0) Noted<N - 1>::Instance();
    }
};

/// A plain node that asks for a service as it goes.
struct User : engine::Component {
    void OnDestroy() override { s_Ends.emplace_back(Noted<2>::Instance().GetNode().GetName()); }
};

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

TEST_F(Core, ShutdownDestroysEachServiceOnceAfterTheOtherNodesAndInReverse) {
    auto& types = engine::TypeRegistry::Get();
    types.Add<Noted<0>, engine::Component>("Test.First");
    types.Add<Noted<1>, engine::Component>("Test.Second");
    types.Add<Noted<2>, engine::Component>("Test.Third");
    types.Add<User, engine::Component>("Test.User");
    const auto root = engine::SceneNode::Create("xgame");
    Noted<0>::Instance();
    Service<Noted<1>>::Get({"Second", true});
    engine::SceneNode::Create("User")->AddComponent<User>();
    Noted<2>::Instance();

    engine::World::Shutdown();
    EXPECT_EQ(s_Ends, (std::vector<std::string>{"Third", "Third", "Second", "First"}));
    EXPECT_THROW(Noted<2>::Instance(), std::logic_error);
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
