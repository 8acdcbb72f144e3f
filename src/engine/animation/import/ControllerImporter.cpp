/*
 * Reads a controller's JSON into states, parameters and transitions, and makes an
 * AnimatorController from them. ControllerReader does the work in two passes: parameters and
 * states are gathered first, then the transitions and the default state, whose names are turned
 * into indices into the gathered vectors. Reading goes on after a mistake so that one import can
 * report many, and the asset is made only when none was noted. Some rules that the controller's
 * constructor enforces are tested here as well, where the message can name the place in the file.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/import/AnimationImporters.h"
#include "engine/animation/import/ReadAnimation.h"
#include "engine/base/Text.h"
#include "engine/content/AssetImport.h"
#include "engine/content/DataImporter.h"

namespace engine {
namespace {

// Read in both directions: ReadNamed goes from text to type, and KindOf from type back to text for
// messages.
constexpr std::pair<const char*, AnimatorParameterType> kParameterTypes[] = {
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
};

// If and IfNot are absent because a condition states them without an operator, as "name" or
// "!name".
constexpr std::pair<const char*, AnimatorConditionMode> kComparisons[] = {
    {">", AnimatorConditionMode::Greater},
    {"<", AnimatorConditionMode::Less},
    {"==", AnimatorConditionMode::Equals},
    {"!=", AnimatorConditionMode::NotEqual},
};

/// Refuses a list longer than `most` at once, rather than each item beyond it.
void CheckCount(std::size_t count, std::size_t most, std::string_view what) {
    // The limit itself is allowed: 1024 states pass and 1025 throw.
    if (count > most) {
        throw std::invalid_argument(Format("{0} {1}: at most {2} are allowed", count, what, most));
    }
}

float ReadTime(const Json& json) {
    const double value = json.AsNumber();
    // Tested as a double before narrowing. Exit times and offsets, which are fractions of a clip,
    // go through the same bounds.
    if (!std::isfinite(value) || value < 0 || value > 1e6) {
        throw std::invalid_argument("expected a time from 0 to a million seconds");
    }
    return static_cast<float>(value);
}

/// Reads the controller's parts, noting each mistake at its place.
class ControllerReader {
public:
    // The reader keeps references to the import and the JSON, so both must outlive it.
    ControllerReader(AssetImport& import, const Json& json)
        : m_Import(import), m_Mistakes(import.GetMistakes()), m_Json(json) {}

    void Read() {
        // Parameters and states first, since transitions name them.
        for (const char* part : {"parameters", "states"}) {
            // Taking the parts by name makes their order in the file irrelevant. A part that is
            // missing is skipped, and names that refer to it then fail in FindState or
            // FindParameter.
            if (const Json* value = m_Json.Find(part)) At(part, [&] { ReadPart(part, *value); });
        }
        m_Mistakes.ForEachMember(m_Json, [&](const std::string& key, const Json& value) {
            if (key == "transitions") {
                CheckCount(value.AsArray().size(), AnimatorController::kMaxTransitions, key);
                ForEachItem(m_Mistakes, value, [&](const Json& item) { ReadTransition(item); });
            } else if (key == "defaultState") {
                // Without this member the index stays 0, which is the first state read.
                m_DefaultState = FindState(value.AsText());
            } else if (key != "parameters" && key != "states") {
                // Parameters and states were read in the first pass, so they are let through here
                // and not reported as unknown.
                throw std::invalid_argument("unknown field");
            }
        });
        // After a mistake the vectors may lack items or hold half-read ones, so they must not
        // reach the constructor.
        if (!m_Mistakes.IsEmpty()) return;
        // The constructor can still throw for what was not tested here, such as an empty state
        // name. Running it inside At notes that as a mistake of the file as a whole.
        At("", [&] {
            m_Import.Make<AnimatorController>(std::move(m_States), m_DefaultState,
                                              std::move(m_Parameters), std::move(m_Transitions));
        });
    }

private:
    void At(std::string_view place, FunctionRef<void()> work) { m_Mistakes.At(place, work); }

    void ReadPart(std::string_view part, const Json& value) {
        // The count is tested before the first item is read, so an oversized part fails with one
        // message.
        CheckCount(value.AsObject().size(),
                   part == "parameters" ? AnimatorController::kMaxParameters
                                        : AnimatorController::kMaxStates,
                   part);
        m_Mistakes.ForEachMember(value, [&](const std::string& name, const Json& item) {
            if (part == "parameters") {
                ReadParameter(name, item);
            } else {
                ReadState(name, item);
            }
        });
    }

    void ReadParameter(const std::string& name, const Json& json) {
        AnimatorParameter parameter{.name = name};
        // A parameter may be given in short as just its type, "jump": "trigger", or as an object
        // with "type" and "default".
        if (json.IsText()) {
            parameter.type = ReadNamed(json, kParameterTypes);
        } else {
            m_Mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
                if (key == "type") {
                    parameter.type = ReadNamed(value, kParameterTypes);
                } else if (key == "default") {
                    // Defaults are stored as floats whatever the type, so true becomes 1 and false
                    // 0.
                    parameter.defaultValue =
                        value.IsBool() ? (value.AsBool() ? 1.0f : 0.0f) : ReadFinite(value);
                } else {
                    throw std::invalid_argument("unknown field");
                }
            });
        }
        // In the object form a mistake in one field is noted and the parameter is still added, so
        // conditions that name it do not fail as well.
        m_Parameters.push_back(std::move(parameter));
    }

    void ReadState(const std::string& name, const Json& json) {
        AnimatorState state{.name = name};
        m_Mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
            if (key == "clip") {
                // Both "clip" and "placeholder" fill state.clip, so of the two the one read last
                // stays.
                state.clip = m_Import.Load<AnimationClip>(value.AsText());
            } else if (key == "placeholder") {
                state.clip = Placeholder(value.AsText());
            } else if (key == "speed") {
                state.speed = ReadFinite(value);
            } else if (key == "tag") {
                state.tag = value.AsText();
            } else if (key == "wrapMode") {
                state.wrapMode = ReadWrapMode(value);
            } else if (key == "behaviours") {
                CheckCount(value.AsArray().size(), AnimatorController::kMaxBehaviours, key);
                ForEachItem(m_Mistakes, value, [&](const Json& item) {
                    state.behaviours.push_back(ReadBehaviour(item));
                });
            } else {
                throw std::invalid_argument("unknown field");
            }
        });
        m_States.push_back(std::move(state));
    }

    /// A behaviour of the kind that its "type" names, with its stored fields.
    Ref<StateMachineBehaviour> ReadBehaviour(const Json& json) {
        // The type named in the JSON is looked up among the kinds of StateMachineBehaviour. Each
        // entry creates an object of its own, so two states that list the same type do not share
        // its fields.
        const Ref<Object> behaviour = ReadTypeKey(json, TypeOf<StateMachineBehaviour>()).create();
        m_Import.ReadFields(*behaviour, json, kTypeKey);
        return behaviour.As<StateMachineBehaviour>();
    }

    /// A clip that moves nothing, for an override controller to replace; one per name.
    Ref<AnimationClip> Placeholder(const std::string& name) {
        if (name.empty()) throw std::invalid_argument("a placeholder needs a name");
        // The reference leads into the map, where a new name starts out as null, so assigning to
        // it also stores the clip for the next caller. Sharing matters because override
        // controllers pair clips by identity: two states with the placeholder "Walk" give one
        // pair, and one replacement serves both.
        Ref<AnimationClip>& clip = m_Placeholders[name];
        if (!clip) {
            clip = MakeAsset<AnimationClip>();
            clip->SetName(name);
        }
        return clip;
    }

    void ReadTransition(const Json& json) {
        AnimatorTransition transition;
        bool hasTarget = false;
        m_Mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
            if (key == "from") {
                const std::string& name = value.AsText();
                // The word "any" is tested before the states are searched, so it means kAnyState
                // even if a state has that name.
                transition.from = name == "any" ? AnimatorTransition::kAnyState : FindState(name);
            } else if (key == "to") {
                // Set before the lookup, which may throw, so that a target with an unknown name is
                // not also reported as missing.
                hasTarget = true;
                transition.to = FindState(value.AsText());
            } else if (key == "conditions") {
                ForEachItem(m_Mistakes, value, [&](const Json& condition) {
                    transition.conditions.push_back(ReadCondition(condition.AsText()));
                });
            } else if (key == "exitTime") {
                // Writing an exit time is what switches it on; there is no separate field for it.
                transition.hasExitTime = true;
                transition.exitTime = ReadTime(value);
            } else if (key == "duration") {
                transition.duration = ReadTime(value);
            } else if (key == "offset") {
                transition.offset = ReadTime(value);
            } else {
                throw std::invalid_argument("unknown field");
            }
        });
        if (!hasTarget) m_Mistakes.Add("to: missing");
        if (json.Find("from") == nullptr) m_Mistakes.Add("from: missing");
        // An absent target leaves the index at its default of 0, which would look like a
        // transition to itself when the source is state 0. Hence the test of hasTarget.
        if (hasTarget && transition.from == transition.to) {
            m_Mistakes.Add("to: a state cannot have a transition to itself");
        }
        // An empty list is no condition, and a transition without any would never wait.
        const Json* conditions = json.Find("conditions");
        // Looks at the JSON and not at the conditions gathered above, so a condition that failed
        // to read is not reported a second time as absent.
        const bool hasConditions =
            conditions && conditions->IsArray() && !conditions->AsArray().empty();
        if (!hasConditions && !transition.hasExitTime && !json.Find("exitTime")) {
            m_Mistakes.Add("a transition needs conditions or an exit time");
        }
        m_Transitions.push_back(std::move(transition));
    }

    /// "name" or "!name" for a bool or trigger; "name > 2" and the like for a number.
    AnimatorCondition ReadCondition(const std::string& text) {
        // The spaces decide the form: "speed > 2" is three words, while "speed>2" is one and is
        // looked up as a parameter of that name. A parameter whose name contains a space cannot be
        // used in a condition.
        const std::vector<std::string> words = Split(text, ' ');
        AnimatorCondition condition;
        if (words.size() == 1) {
            const bool isNegated = text.starts_with('!');
            // For "!grounded" the name looked up is "grounded", and the mode becomes IfNot.
            condition.parameter = FindParameter(isNegated ? text.substr(1) : text);
            condition.mode = isNegated ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
        } else if (words.size() == 3) {
            condition.parameter = FindParameter(words[0]);
            condition.mode = ReadNamed(Json(words[1]), kComparisons);
            condition.threshold = ReadNumber(words[2]);
        } else {
            throw std::invalid_argument(Format("'{0}' is no condition", text));
        }
        // FindParameter has thrown for an unknown name, so the index is in range here.
        const AnimatorParameterType type = m_Parameters[condition.parameter].type;
        const bool isSwitch =
            type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        const bool isTest = words.size() == 1;
        // The same rule as the controller's own check, applied early so that the message can quote
        // the condition. "level == 2" passes for an int and throws for a float, and a bare "level"
        // throws for both, since only a bool or a trigger can be tested without a comparison.
        if (isSwitch != isTest || (type == AnimatorParameterType::Float &&
                                   condition.mode != AnimatorConditionMode::Greater &&
                                   condition.mode != AnimatorConditionMode::Less)) {
            throw std::invalid_argument(
                Format("'{0}' does not suit the {1} parameter", text, KindOf(type)));
        }
        return condition;
    }

    static const char* KindOf(AnimatorParameterType type) {
        for (const auto& [name, value] : kParameterTypes) {
            if (value == type) return name;
        }
        // Reached only for a value that the table does not list.
        return "?";
    }

    static float ReadNumber(const std::string& text) {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up: "2x" stops at the x and is refused. The parser accepts
        // "inf" and "nan", so the result has to be tested for being finite too.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            throw std::invalid_argument(Format("'{0}' is not a number", text));
        }
        return value;
    }

    static float ReadFinite(const Json& json) {
        const double value = json.AsNumber();
        // The bound holds on both sides of zero, so a negative speed or default is accepted down
        // to minus a million.
        if (!std::isfinite(value) || std::abs(value) > 1e6) {
            throw std::invalid_argument("expected a number of at most a million");
        }
        return static_cast<float>(value);
    }

    // Unlike the controller's own method of this name, it throws when nothing matches, so callers
    // can store the result without testing it. It sees just the states read so far, which is why
    // they have to be read before the transitions.
    int FindState(const std::string& name) const {
        const auto found = std::ranges::find(m_States, name, &AnimatorState::name);
        if (found == m_States.end())
            throw std::invalid_argument(Format("no state is named '{0}'", name));
        return static_cast<int>(found - m_States.begin());
    }

    int FindParameter(const std::string& name) const {
        const auto found = std::ranges::find(m_Parameters, name, &AnimatorParameter::name);
        if (found == m_Parameters.end()) {
            throw std::invalid_argument(Format("no parameter is named '{0}'", name));
        }
        return static_cast<int>(found - m_Parameters.begin());
    }

    AssetImport& m_Import;
    Mistakes& m_Mistakes;
    const Json& m_Json;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorTransition> m_Transitions;
    // Lives as long as the reader, so placeholders of one name are shared within a file but not
    // between two files.
    std::map<std::string, Ref<AnimationClip>> m_Placeholders;
    int m_DefaultState = 0;
};

}  // namespace

void ControllerImporter::Build(AssetImport& import) {
    // The reader is a temporary that lasts until Read returns, so the references it holds stay
    // valid throughout.
    ControllerReader(import, m_Json).Read();
}

}  // namespace engine
