#pragma once

#include <map>

#include "engine/base/Json.h"
#include "engine/device/host/Host.h"

namespace engine {

/// A stand-in for the host application that records every call and answers from a script:
///
///     {"answers": {"CheckNecessaryPermission": [false, true],
///                  "activity.getImei": {"error": "denied"},
///                  "loginSDK": {"messages": [["SDKSceneNode", "RecLoginMsg", "t=1&ck=2"]]}},
///      "missingClasses": ["com.example.Absent"], "hasActivity": true}
///
/// An answer is filed under a method's or field's name, alone or after its target's. It is a plain
/// value, or an object with any of "value", "error" and "messages". The answers in a list are given
/// in turn, the last one for ever. Without a scripted value the answer is an object named after the
/// call, such as "activity.getWindow()". Tasks run on the main thread's next turn.
class ScriptedHost final : public Host {
public:
    /// A message as `Host::SendMessage` takes it.
    struct Message {
        static void Describe(TypeBuilder<Message>& type);

        std::string node;
        std::string method;
        std::string text;
    };

    struct Answer {
        static void Describe(TypeBuilder<Answer>& type);

        Json value = Json::Object();  ///< An object stands for one named after the call.
        std::string error;
        std::vector<Message> messages;
    };

    static void Describe(TypeBuilder<ScriptedHost>& type);

    /// Makes a stand-in the current host. Lua gives scripts as JSON text.
    static std::shared_ptr<ScriptedHost> Install(const Json& script = Json::Object());

    /// Adds a script, whose answers replace those for the same members.
    void Load(const Json& script);

    HostValue GetActivity() override;
    HostValue FindClass(const std::string& name) override;
    HostValue CallMethod(const HostObject& target, const std::string& method,
                         const std::vector<HostValue>& arguments) override;
    HostValue GetField(const HostObject& target, const std::string& field) override;
    void SetField(const HostObject& target, const std::string& field,
                  const HostValue& value) override;

    /// Calls and writes in order: `activity.CheckUnzip(1)`, `activity.getWindow().flags = 3`.
    std::vector<std::string> calls;
    bool hasActivity = true;
    std::vector<std::string> missingClasses;

private:
    void LoadAnswers(const std::string& member, const Json& json);
    Answer TakeAnswer(const HostObject& target, const std::string& member);
    HostValue Give(const HostObject& target, const std::string& member,
                   const std::string& objectName);

    std::map<std::string, std::vector<Answer>> m_Answers;
    std::map<std::string, HostValue> m_WrittenFields;
};

}  // namespace engine
