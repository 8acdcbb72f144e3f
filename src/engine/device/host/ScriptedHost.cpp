#include "engine/device/host/ScriptedHost.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"

namespace engine {
namespace {

HostValue ToHostValue(const Json& value, std::string objectName) {
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    return HostObject{std::move(objectName)};
}

bool ReadPlainAnswer(ScriptedHost::Answer& answer, const Json& json) {
    if (!json.IsObject()) answer.value = json;
    return !json.IsObject();
}

template <class T>
void Read(T& target, const std::string& key, const Json& json) {
    try {
        Store<T>::Read(target, json, {.strict = true});
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{0}: {1}", key, error.what()));
    }
}

}  // namespace

void ScriptedHost::Message::Describe(TypeBuilder<Message>& type) {
    type.Stored<&Message::node>("node").Stored<&Message::method>("method").Stored<&Message::text>(
        "text");
}

void ScriptedHost::Answer::Describe(TypeBuilder<Answer>& type) {
    type.Stored<&Answer::value>("value")
        .Stored<&Answer::error>("error")
        .Stored<&Answer::messages>("messages")
        .ShortForm<ReadPlainAnswer>();
}

void ScriptedHost::Describe(TypeBuilder<ScriptedHost>& type) {
    constexpr auto kInstall = [](std::string_view script) { return Install(Json::Parse(script)); };
    constexpr auto kLoad = [](ScriptedHost& host, std::string_view script) {
        host.Load(Json::Parse(script));
    };
    type.Function<kInstall>("Install(script)", "{}")
        .Method<kLoad>("Load(script)")
        .Field<&ScriptedHost::calls>("calls")
        .Field<&ScriptedHost::hasActivity>("hasActivity")
        .Field<&ScriptedHost::missingClasses>("missingClasses");
}

std::shared_ptr<ScriptedHost> ScriptedHost::Install(const Json& script) {
    auto host = std::make_shared<ScriptedHost>();
    host->Load(script);
    SetCurrent(host);
    return host;
}

void ScriptedHost::Load(const Json& script) {
    for (const auto& [key, value] : script.AsObject()) {
        if (key == "answers") {
            for (const auto& [member, answers] : value.AsObject()) LoadAnswers(member, answers);
        } else if (key == "hasActivity") {
            Read(hasActivity, key, value);
        } else if (key == "missingClasses") {
            Read(missingClasses, key, value);
        } else {
            throw std::runtime_error("a host's script has no field " + key);
        }
    }
}

void ScriptedHost::LoadAnswers(const std::string& member, const Json& json) {
    std::vector<Answer> answers;
    Read(answers, member, json.IsArray() ? json : Json(Json::Array{json}));
    m_Answers[member] = std::move(answers);
}

HostValue ScriptedHost::GetActivity() {
    return hasActivity ? HostObject{"activity"} : HostValue();
}

HostValue ScriptedHost::FindClass(const std::string& name) {
    if (std::ranges::count(missingClasses, name) > 0) {
        throw std::runtime_error("the host has no class " + name);
    }
    return HostObject{name};
}

HostValue ScriptedHost::CallMethod(const HostObject& target, const std::string& method,
                                   const std::vector<HostValue>& arguments) {
    std::vector<std::string> texts;
    for (const HostValue& argument : arguments) texts.push_back(argument.ToString());
    calls.push_back(Format("{0}.{1}({2})", target.name, method, Join(texts, ", ")));

    HostValue result = Give(target, method, calls.back());
    for (const HostValue& argument : arguments) {
        if (const auto* task = argument.As<HostTask>()) World::Post(task->run);
    }
    return result;
}

HostValue ScriptedHost::GetField(const HostObject& target, const std::string& field) {
    const std::string name = target.name + "." + field;
    const auto written = m_WrittenFields.find(name);
    return written != m_WrittenFields.end() ? written->second : Give(target, field, name);
}

void ScriptedHost::SetField(const HostObject& target, const std::string& field,
                            const HostValue& value) {
    const std::string name = target.name + "." + field;
    calls.push_back(name + " = " + value.ToString());
    m_WrittenFields[name] = value;
}

ScriptedHost::Answer ScriptedHost::TakeAnswer(const HostObject& target, const std::string& member) {
    auto found = m_Answers.find(target.name + "." + member);
    if (found == m_Answers.end()) found = m_Answers.find(member);
    if (found == m_Answers.end() || found->second.empty()) return {};

    std::vector<Answer>& answers = found->second;
    Answer answer = answers.front();
    if (answers.size() > 1) answers.erase(answers.begin());
    return answer;
}

HostValue ScriptedHost::Give(const HostObject& target, const std::string& member,
                             const std::string& objectName) {
    const Answer answer = TakeAnswer(target, member);
    for (const auto& [node, method, text] : answer.messages) SendMessage(node, method, text);
    if (!answer.error.empty()) throw std::runtime_error(Format("{0}: {1}", member, answer.error));
    return ToHostValue(answer.value, objectName);
}

}  // namespace engine
