/*
 * Collects stateless helpers for scripts and native code, apart from one process-wide callback
 * that supplies revision texts. Byte counts pass from small to large units by threshold, and layer
 * numbers or names are folded into integer masks. The screen cast maps its point from one camera
 * to the other before it asks physics for a hit, while the network tests each compare the device's
 * current reachability with one value.
 */
#include "core/helpers/XUtility.h"

#include "core/nodes/XCamera.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Application.h"
#include "engine/world/Layers.h"

namespace xgame {

using engine::Device;
using engine::Format;
using engine::Reachability;

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = 1024 * kKilobyte;

void XUtility::Describe(engine::TypeBuilder<XUtility>& type) {
    // Of the two overloads this picks the floating one, which saturates to int64_t before
    // formatting.
    type.Function<[](double bytes) { return FormatBytes(bytes); }>("FormatBytes(bytes)")
        .Function<&AddMask>("AddMask(mask, layers)")
        .Function<&SubMask>("SubMask(mask, layers)")
        .Function<&ScreenPointToScene>("ScreenPointToScene(point, layers)")
        .Function<&GetGameVerion>("GetGameVerion")
        .Function<&IsNetworkValid>("IsNetworkValid")
        .Function<&IsNetworkWifi>("IsNetworkWifi")
        .Function<&IsNetwork4G>("IsNetwork4G")
        .Function<&LoadAssembly>("LoadAssembly(path)");
}

std::string XUtility::FormatBytes(int64_t bytes) {
    if (bytes < kKilobyte) return Format("{0} B", bytes);
    // 1536 bytes give 1.50 KB; 1048575, still under the limit, rounds to 1024.00 KB.
    if (bytes < kMegabyte) return Format("{0:f2} KB", static_cast<float>(bytes) / kKilobyte);
    return Format("{0:f2} MB", static_cast<float>(bytes) / kMegabyte);
}

int XUtility::AddMask(int mask, const std::vector<int>& layers) {
    // Mask 1 with layers 1 and 3 becomes 1 | 2 | 8 = 11.
    for (const int layer : layers) mask |= engine::ShiftLeft(1, layer);
    return mask;
}

int XUtility::SubMask(int mask, const std::vector<int>& layers) {
    // Mask 11 without layer 1 is 11 & ~2 = 9; layers not in the mask change nothing.
    return mask & ~AddMask(0, layers);
}

bool XUtility::ScreenPointToScene(engine::Vector3 point, engine::RaycastHit& hit,
                                  const std::vector<std::string>& layers) {
    // Cleared before the first return, so a caller never sees a stale hit.
    hit = {};
    const engine::Ref<engine::Camera> gui = XCamera::GetGuiCamera();
    const engine::Ref<engine::Camera> main = XCamera::GetMainCamera();
    if (!main) return false;
    // Without an interface camera the interface is drawn over the screen, and its points are the
    // screen's.
    const engine::Vector3 screen =
        gui ? main->ViewportToScreenPoint(gui->ScreenToViewportPoint(point)) : point;
    int mask = 0;
    for (const std::string& name : layers) {
        // An unknown name gives a negative number; shifted modulo 32, -1 would select layer 31.
        if (const int layer = engine::Layers::Find(name); layer >= 0) {
            mask |= engine::ShiftLeft(1, layer);
        }
    }
    return engine::Physics::RaycastAlong(main->ScreenPointToRay(screen), hit, engine::kInfinity,
                                         mask);
}

std::string XUtility::GetGameVerion() {
    const std::string version = engine::Application::s_Version;
    const std::optional<Revisions> revisions = RevisionSource()();
    if (!revisions) return version;
    // Version 1.2 with art 30 and dev 41 gives 1.2.30 and 1.2.41 on two lines.
    return Format("Art     {0}.{1}\nDev    {0}.{2}", version, revisions->art, revisions->dev);
}

engine::Callback<std::optional<XUtility::Revisions>()>& XUtility::RevisionSource() {
    return engine::Immortal<engine::Callback<std::optional<Revisions>()>>();
}

bool XUtility::IsNetworkValid() {
    return Device::Get().reachability != Reachability::None;
}

bool XUtility::IsNetworkWifi() {
    return Device::Get().reachability == Reachability::LocalNetwork;
}

bool XUtility::IsNetwork4G() {
    return Device::Get().reachability == Reachability::CarrierData;
}

void XUtility::LoadAssembly(const std::string& path) {
    if (!engine::FileExists(path)) throw std::runtime_error("there is no file " + path);
    throw std::runtime_error("loading a code module is not supported: " + path);
}

}  // namespace xgame
