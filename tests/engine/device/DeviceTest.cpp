/*
 * Runs the device layer against a scripted host. A profile or a script sets the device's values
 * and the answers to calls, and the tests check what callers get, what is recorded and when
 * replies come. Host messages and pings arrive as frames pass, so those tests look both before and
 * after stepping.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/device/StoredSettings.h"
#include "engine/device/host/ScriptedHost.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"
#include "support/Setup.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Inbox : Component {
    // Registers the method by name, so that the scripted message to the node Sdk can reach it.
    static void Describe(TypeBuilder<Inbox>& type) { type.Message<&Inbox::Receive>("Receive"); }
    void Receive(const std::string& text) { texts.push_back(text); }

    std::vector<std::string> texts;
};

using Devices = test::GameTest;

TEST_F(Devices, AProfileSetsTheValuesAndScriptsTheHost) {
    EXPECT_FALSE(Host::Activity());
    Device::LoadProfile(app.Write("phone.json", R"({"platform": "Android", "memorySize": 2048,
        "graphicsDeviceType": "OpenGLES2",
        "host": {"answers": {"allowed": [false, true], "activity.getImei": {"error": "denied"}},
                 "missingClasses": ["Absent"]}})"));
    EXPECT_TRUE(Device::Get().IsMobile());
    EXPECT_EQ(Device::Get().memorySize, 2048);
    EXPECT_EQ(Device::Get().graphicsDeviceType, GraphicsDeviceType::OpenGLES2);

    // Scripted answers are used in order and the last one repeats: [false, true] gives false,
    // true, true.
    for (const bool answer : {false, true, true}) {
        EXPECT_EQ(Host::Activity().Call("allowed").AsBool(), answer);
    }
    // An answer that holds an error is thrown at the caller instead of being returned.
    EXPECT_THROW(Host::Activity().Call("getImei"), std::runtime_error);
    EXPECT_THROW(Host::Class("Absent"), std::runtime_error);

    const std::string mistaken = app.Write("bad.json", R"({"memroySize": 1})");
    EXPECT_THAT(
        [&] { Device::LoadProfile(mistaken); },
        ThrowsMessage<std::exception>(AllOf(HasSubstr("bad.json"), HasSubstr("memroySize"))));
}

TEST_F(Devices, TheStandInRecordsCallsAndAnswersOnTheNextFrame) {
    const auto host = ScriptedHost::Install(Json::Parse(
        R"({"answers": {"login": {"messages": [["Sdk", "Receive", "ok"], ["Nobody", "Receive"]]}}})"));
    const Inbox& inbox = SceneNode::Create("Sdk")->AddComponent<Inbox>();
    Host::Activity().Call("login", "name", 3, true);
    // No answer is scripted for getWindow, yet its result can be used, and what is done to it is
    // recorded under the call's own path.
    Host::Activity().Call("getWindow").Set("flags", 8);
    EXPECT_THAT(host->calls, ElementsAre(R"(activity.login("name", 3, true))",
                                         "activity.getWindow()", "activity.getWindow().flags = 8"));
    EXPECT_TRUE(inbox.texts.empty());
    // The second message goes to a node that does not exist; the log line is announced before the
    // step that causes it.
    log.Expect("no receiver on the node Nobody");
    Step();
    EXPECT_THAT(inbox.texts, ElementsAre("ok"));
}

TEST_F(Devices, APingIsAnsweredInTheDevicesTimeUnlessItIsOffline) {
    // With a ping of 150 ms, the look after 0.1 s finds -1 and the one after 0.2 s finds 150. The
    // ping sent while offline stays at -1.
    RunLua(R"(
        Engine.Device.ping = 150
        local answered = Engine.Ping("10.0.0.1")
        Engine.Device.reachability = Engine.Reachability.None
        local lost = Engine.Ping("10.0.0.1")
        wait(0.1)
        assertEqual(answered.time, -1)
        wait(0.1)
        assertEqual({ answered.time, lost.time }, { 150, -1 }))");
}

TEST_F(Devices, SettingsAreSavedWhenTheAppIsSuspended) {
    StoredSettings::Get().Set("level", 3);
    Application::s_OnPause(true);
    // A separate SettingsFile reads the disk, so the value must have been written by the pause
    // itself.
    EXPECT_EQ(SettingsFile(storage / "settings.txt").Get<int>("level"), 3);
}

}  // namespace
}  // namespace engine

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterDeviceTypes(types);
    types.Add<engine::Inbox, engine::Component>("Test.Inbox");
}
