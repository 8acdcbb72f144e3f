/*
 * Uses the members of a registered type through Lua with ill-fitting values, and checks that a
 * refusal is a ScriptError naming the member. For each overload it builds a list of harmless
 * arguments, then swaps one input at a time for a value from the `hostile` script. Results whose
 * type has no constructor are queued and walked after the type itself. The nodes made on the way
 * hang under one stage, which is destroyed after each member so that the next one starts afresh.
 */
#include "MemberWalk.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <lua.hpp>

#include "engine/script/ScriptError.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace engine;

/// How deep to go for an argument whose own constructor needs arguments.
constexpr int kMaxNesting = 3;

class MemberWalk : public GameTest {
public:
    explicit MemberWalk(const TypeInfo& type) : m_Type(type) {}

    void TestBody() override {
        log.Allow("");
        std::filesystem::current_path(storage.Path());
        // The table supplies the odd values as well as the functions `read`, `write`, `call` and
        // `typeName`, through which members are used from Lua.
        m_Hostile = Lua().Run("return require 'hostile'", "walk").As<LuaTable>();
        m_Values = m_Hostile.Get<std::vector<LuaValue>>("values");
        m_Values.emplace_back();
        Step();

        Walk(m_Type, [&] { return MakeInstance(m_Type); });
        // Loaders, tweens and the like come only from other classes' members.
        while (!m_Returned.empty()) {
            // Copied before the pop, since the walk below can push further entries.
            const auto [type, instance] = m_Returned.back();
            m_Returned.pop_back();
            Walk(*type, [&] { return instance; });
        }
    }

private:
    /// Inherited members are used too, because the class may override what lies behind them.
    void Walk(const TypeInfo& type, FunctionRef<LuaValue()> instance) {
        // Marked first, so that a member returning its own type does not queue it again.
        m_Walked.insert(&type);
        WalkMethod(type.constructor, ClassOf(type), {});
        for (const TypeInfo* each : type.lineage) {
            for (const Member& member : each->members) {
                // Static members count just for the type under test, not for its bases or for
                // returned types.
                if (member.isStatic && each != &m_Type) continue;
                SCOPED_TRACE(member.fullName);
                const LuaValue self = member.isStatic ? LuaValue() : instance();
                if (!member.IsProperty()) {
                    // A method is called even when no instance could be made; a property is then
                    // passed over.
                    WalkMethod(member, ClassOf(*each), self);
                } else if (self || member.isStatic) {
                    WalkProperty(member, self ? self : ClassOf(*each));
                }
                // The frame runs while the instance still exists, so a delayed effect falls under
                // this member's trace.
                Step();
                if (m_Stage) Destroy(std::exchange(m_Stage, nullptr));
            }
        }
    }

    void WalkProperty(const Member& member, const LuaValue& subject) {
        const LuaValue original = Try(member, "read", subject, member.name);
        if (!member.set) return;
        for (const LuaValue& value : ValuesFor(*member.value)) {
            if (Use(member, "write", subject, member.name, value)) Step();
        }
        // Puts the first value back, so that later members don't meet an odd one left in shared
        // state.
        Try(member, "write", subject, member.name, original);
    }

    void WalkMethod(const Member& member, const LuaValue& owner, const LuaValue& self) {
        for (const Overload& overload : member.overloads) {
            auto harmless = HarmlessArguments(overload, 0);
            // The walked instance replaces the harmless first argument, so that the call reaches
            // this very object.
            if (self && Suits(overload.parameters[0], self)) harmless[0] = self;
            const auto call = [&](const std::vector<LuaValue>& arguments) {
                // A constructor's name equals its full name; it is called on the class itself,
                // without a member name.
                const bool isConstructor = member.name == member.fullName;
                const auto name = isConstructor ? std::nullopt : std::optional(member.name);
                // The count goes along because Lua cannot tell the length of a list that ends in
                // nil.
                if (Use(member, "call", owner, name, arguments.size(), arguments)) Step();
            };
            call(harmless);
            // Two inputs give (odd, harmless) for each value and then (harmless, odd), so a
            // failure points at one argument. `input` skips parameters that have no place in the
            // list.
            for (std::size_t input = 0; const Parameter& parameter : overload.parameters) {
                if (!parameter.isInput) continue;
                auto arguments = harmless;
                for (const LuaValue& value : ValuesFor(parameter)) {
                    arguments[input] = value;
                    call(arguments);
                }
                ++input;
            }
        }
    }

    /// Returns whether it went through.
    template <class... Args>
    bool Use(const Member& member, const char* way, const Args&... arguments) {
        try {
            // Emptied first, so that a throw leaves nil and not the result of an earlier use.
            m_Result = {};
            m_Result = m_Hostile.Get<LuaFunction>(way).Call<LuaValue>(arguments...);
            NoteReturned(m_Result);
            return true;
        } catch (const ScriptError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(member.name + ": "));
            return false;
        }
    }

    template <class... Args>
    LuaValue Try(const Member& member, const char* way, const Args&... arguments) {
        Use(member, way, arguments...);
        return m_Result;
    }

    // Queues a value of a type that scripts cannot construct, as its own walk would lack an
    // instance. `m_Walked` lets each type in once.
    void NoteReturned(const LuaValue& value) {
        const TypeInfo* type =
            FindType(m_Hostile.Get<LuaFunction>("typeName").Call<std::string>(value));
        if (!type || type->kind == TypeInfo::Kind::Object || !type->constructor.overloads.empty())
            return;
        if (m_Walked.insert(type).second) m_Returned.emplace_back(type, value);
    }

    // Adds an instance and the enumerators of the parameter's own type, so that well-typed values
    // are tried too.
    std::vector<LuaValue> ValuesFor(const Parameter& parameter) {
        std::vector<LuaValue> values = m_Values;
        if (const TypeInfo* type = TypeNamedBy(parameter)) {
            values.push_back(MakeInstance(*type));
            for (const auto& [name, value] : type->enumerators) values.push_back(Wrap(value));
        }
        return values;
    }

    std::vector<LuaValue> HarmlessArguments(const Overload& overload, int nesting) {
        std::vector<LuaValue> arguments;
        for (const Parameter& parameter : overload.parameters) {
            if (!parameter.isInput) continue;
            const TypeInfo* type = TypeNamedBy(parameter);
            const auto suits = [&](const LuaValue& value) { return Suits(parameter, value); };
            // The search stops before the final nil, so its end is that nil: a parameter that
            // nothing suits gets nil, and the dereference stays valid.
            const auto found = std::find_if(m_Values.begin(), m_Values.end() - 1, suits);
            arguments.push_back(type ? MakeInstance(*type, nesting + 1) : *found);
        }
        return arguments;
    }

    /// An instance of the type or of one derived from it; nil when scripts cannot make one.
    LuaValue MakeInstance(const TypeInfo& wanted, int nesting = 0) {
        if (!wanted.enumerators.empty()) return Wrap(wanted.enumerators[0].second);
        // Nesting starts at 0 and grows by one with each constructor inside another's arguments.
        // At 4 the argument is nil, which also ends a chain of types that need each other.
        if (nesting > kMaxNesting) return {};
        if (&wanted == &TypeOf<Transform>()) return Wrap(MakeNode().GetTransform());
        if (&wanted == &TypeOf<SceneNode>()) return Wrap(MakeNode());
        // Takes the first registered type that fits and can be made, so a derived class can stand
        // in for a base without a constructor.
        for (const TypeInfo* type : TypeRegistry::Get().All()) {
            if (!type->IsA(wanted)) continue;
            if (type->create && type->IsA(TypeOf<Component>())) {
                return Wrap(MakeNode().AddComponent(*type));
            }
            for (const Overload& overload : type->constructor.overloads) {
                const auto arguments = HarmlessArguments(overload, nesting);
                if (Use(type->constructor, "call", ClassOf(*type), nullptr, arguments.size(),
                        arguments)) {
                    return m_Result;
                }
            }
        }
        return {};
    }

    SceneNode& MakeNode() {
        if (!m_Stage) m_Stage = SceneNode::Create("Stage");
        return *SceneNode::Create("Subject", &m_Stage->GetTransform());
    }

    // Cuts the name at a question mark; without one, `find` gives npos and the whole name is
    // looked up.
    static const TypeInfo* TypeNamedBy(const Parameter& parameter) {
        const std::string name = parameter.name();
        return FindType(std::string_view(name).substr(0, name.find('?')));
    }

    // The matcher looks at a stack slot, hence the push, and the pop that leaves the stack as it
    // was.
    bool Suits(const Parameter& parameter, const LuaValue& value) {
        lua_State* lua = Lua().GetState();
        value.Push(lua);
        const bool suits = parameter.match(lua, lua_gettop(lua)) != Fit::None;
        lua_pop(lua, 1);
        return suits;
    }

    LuaValue ClassOf(const TypeInfo& type) { return Wrap(type); }

    // A round trip through a table field turns a C++ value into what a script would hold.
    template <class T>
    LuaValue Wrap(const T& value) {
        m_Hostile.Set("wrapped", value);
        return m_Hostile.Get("wrapped");
    }

    const TypeInfo& m_Type;
    LuaTable m_Hostile;
    /// Ends with nil.
    std::vector<LuaValue> m_Values;
    LuaValue m_Result;
    Ref<SceneNode> m_Stage;
    std::set<const TypeInfo*> m_Walked;
    std::vector<std::pair<const TypeInfo*, LuaValue>> m_Returned;
};

}  // namespace

void RegisterMemberWalks() {
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        if (type->kind == TypeInfo::Kind::Enum) continue;
        std::string name = type->name;
        // gtest joins suite and test name with a dot, so dots inside the name would blur the two.
        std::ranges::replace(name, '.', '_');
        // The factory runs later, when the test starts, so it captures the pointer by value.
        testing::RegisterTest("MemberWalk", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [type]() -> GameTest* { return new MemberWalk(*type); });
    }
}

}  // namespace test
