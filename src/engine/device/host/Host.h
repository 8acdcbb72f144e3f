#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/SharedObject.h"
#include "engine/device/host/HostValue.h"
#include "engine/script/Describable.h"

namespace engine {

/// The phone's host application, whose classes are called by name. A port to a phone implements
/// this; `ScriptedHost` stands in for it. Without either there is no activity and no class.
class Host : public SharedObject {
public:
    static void Describe(TypeBuilder<Host>& type);

    /// Null when there is no host.
    static std::shared_ptr<Host> GetCurrent();
    static void SetCurrent(std::shared_ptr<Host> host);
    /// Throws when there is no host.
    static std::shared_ptr<Host> Require();

    /// The app's current activity; nothing when there is none.
    static HostValue Activity();
    /// Throws when the class cannot be found.
    static HostValue Class(const std::string& name);

    /// The way back, from any thread. On the main thread's next turn, the components of the node
    /// with that name get `text` in the method that they describe as the message `method`.
    static void SendMessage(std::string node, std::string method, std::string text);

    virtual HostValue GetActivity() = 0;
    virtual HostValue FindClass(const std::string& name) = 0;
    /// The method "new" of a class is its constructor.
    virtual HostValue CallMethod(const HostObject& target, const std::string& method,
                                 const std::vector<HostValue>& arguments) = 0;
    virtual HostValue GetField(const HostObject& target, const std::string& field) = 0;
    virtual void SetField(const HostObject& target, const std::string& field,
                          const HostValue& value) = 0;
};

}  // namespace engine
