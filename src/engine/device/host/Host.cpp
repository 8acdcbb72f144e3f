#include "engine/device/host/Host.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"

namespace engine {

void Host::Describe(TypeBuilder<Host>& type) {
    type.Property<&Host::GetCurrent, &Host::SetCurrent>("current").Function<&Host::SendMessage>(
        "SendMessage(node, method, text)", "");
}

std::shared_ptr<Host> Host::GetCurrent() {
    return Immortal<std::shared_ptr<Host>>();
}

void Host::SetCurrent(std::shared_ptr<Host> host) {
    Immortal<std::shared_ptr<Host>>() = std::move(host);
}

std::shared_ptr<Host> Host::Require() {
    if (auto host = GetCurrent()) return host;
    throw std::runtime_error("there is no host application");
}

HostValue Host::Activity() {
    const auto host = GetCurrent();
    return host ? host->GetActivity() : HostValue();
}

HostValue Host::Class(const std::string& name) {
    return Require()->FindClass(name);
}

void Host::SendMessage(std::string node, std::string method, std::string text) {
    World::Post([node = std::move(node), method = std::move(method), text = std::move(text)] {
        SceneNode* receiver = SceneNode::Find(node);
        if (receiver && receiver->SendMessage(method, text)) return;
        LogWarning(
            Format("the host's message {0} found no receiver on the node {1}", method, node));
    });
}

}  // namespace engine
