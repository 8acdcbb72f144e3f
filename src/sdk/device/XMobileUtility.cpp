#include "sdk/device/XMobileUtility.h"

#include "engine/base/Format.h"
#include "engine/device/host/Host.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

using engine::Host;
using engine::HostTask;
using engine::HostValue;

constexpr char kBrightnessField[] = "screenBrightness";
constexpr float kBrightnessSteps = 256;

HostValue SystemService(const std::string& constant) {
    const HostValue name = Host::Class("android.content.Context").Get(constant);
    return Host::Activity().Call("getSystemService", name);
}

HostValue LaunchIntent(const HostValue& activity, const HostValue& package) {
    return activity.Call("getPackageManager").Call("getLaunchIntentForPackage", package);
}

void KillProcess() {
    const HostValue process = Host::Class("android.os.Process");
    process.Call("killProcess", process.Call("myPid"));
}

}  // namespace

void XMobileUtility::Describe(engine::TypeBuilder<XMobileUtility>& type) {
    type.Function<&CopyClipboard>("CopyClipboard(value)")
        .Function<&SetApplicationBrightness>("SetApplicationBrightness(Brightness)")
        .Function<&GetApplicationBrightness>("GetApplicationBrightness")
        .Function<&GetActivityBrightness>("GetActivityBrightness")
        .Function<&RestartApplication>("RestartApplication")
        .Function<&RestartApplicationFull>("RestartApplicationFull")
        .Function<&CheckPermission>("CheckPermission(name)")
        .Function<&GetTargetSdkVersion>("GetTargetSdkVersion")
        .Function<&GetBuildSdkVersion>("GetBuildSdkVersion");
}

void XMobileUtility::CopyClipboard(const std::string& value) {
    SystemService("CLIPBOARD_SERVICE").Call("setText", value);
}

void XMobileUtility::SetApplicationBrightness(float brightness) {
    const HostValue activity = Host::Activity();
    const auto apply = [activity, brightness] {
        const HostValue window = activity.Call("getWindow");
        const HostValue attributes = window.Call("getAttributes");
        attributes.Set(kBrightnessField, brightness);
        window.Call("setAttributes", attributes);
    };
    activity.Call("runOnUiThread", HostTask{apply});
}

float XMobileUtility::GetApplicationBrightness() {
    const HostValue resolver = Host::Activity().Call("getContentResolver");
    const HostValue settings = Host::Class("android.provider.Settings$System");
    return settings.Call("getInt", resolver, "screen_brightness").AsFloat() / kBrightnessSteps;
}

float XMobileUtility::GetActivityBrightness() {
    return Host::Activity().Call("getWindow").Call("getAttributes").Get(kBrightnessField).AsFloat();
}

void XMobileUtility::RestartApplication() {
    const HostValue activity = Host::Activity();
    const auto relaunch = [activity, package = activity.Call("getPackageName")] {
        const HostValue intent = LaunchIntent(activity, package);
        const HostValue flag = Host::Class("android.content.Intent").Get("FLAG_ACTIVITY_CLEAR_TOP");
        intent.Call("addFlags", flag);
        activity.Call("startActivity", intent);
        KillProcess();
    };
    Host::Class("java.lang.Thread").New(HostTask{relaunch}).Call("start");
    activity.Call("finish");
}

void XMobileUtility::RestartApplicationFull() {
    const HostValue activity = Host::Activity();
    const HostValue intent = LaunchIntent(activity, activity.Call("getPackageName"));
    const HostValue pending =
        Host::Class("android.app.PendingIntent").Call("getActivity", activity, 0, intent, 0);
    const HostValue alarms = SystemService("ALARM_SERVICE");
    const HostValue clock = Host::Class("android.app.AlarmManager").Get("RTC");
    alarms.Call("set", clock, Host::Class("java.lang.System").Call("currentTimeMillis"), pending);
    activity.Call("finish");
    KillProcess();
}

bool XMobileUtility::CheckPermission(const std::optional<std::string>& name) {
    if (!name || name->empty()) return false;
    const HostValue activity = Host::Activity();
    const std::string package = activity.Call("getPackageName").AsText();
    const HostValue manager = activity.Call("getPackageManager");
    const int granted =
        Host::Class("android.content.pm.PackageManager").Get("PERMISSION_GRANTED").AsInt();
    const int answer = manager.Call("checkPermission", *name, package).AsInt();
    engine::LogInfo(
        engine::Format("permission_granted:{0} name:{1}  checkPermission:{2}  getPackageName:{3}",
                       granted, name, answer, package));
    return answer == granted;
}

int XMobileUtility::GetTargetSdkVersion() {
    return Host::Activity().Call("getApplicationInfo").Get("targetSdkVersion").AsInt();
}

int XMobileUtility::GetBuildSdkVersion() {
    return Host::Class("android.os.Build$VERSION").Get("SDK_INT").AsInt();
}

}  // namespace xgame
