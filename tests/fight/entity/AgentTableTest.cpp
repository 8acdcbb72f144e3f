#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fight/entity/AgentTable.h"

namespace test {
namespace {

using xgame::fight::AgentTable;
using xgame::fight::EntityAgent;
using xgame::fight::FrameTime;

/// Records what its agents are asked; its agents may change its table.
struct Owner;

/// An agent that logs each call under its name; `onStep` runs inside its step.
class Logged : public EntityAgent {
public:
    Logged(Owner& owner, std::string name) : m_Owner(owner), m_Name(std::move(name)) {}

    void Step(const FrameTime& frame) override;
    void OnEntityReset() override;
    void OnEntityRelease() override;

    std::function<void()> onStep;

protected:
    Owner& m_Owner;
    std::string m_Name;
};

struct Movement final : Logged {
    using Logged::Logged;
};
struct Effects final : Logged {
    using Logged::Logged;
    bool OutlivesRelease() const override { return true; }
};
struct Jumps final : Logged {
    using Logged::Logged;
};

struct Owner {
    using Table = AgentTable<Owner, Movement, Effects, Jumps>;

    /// Steps the effects in place of their own step.
    void StepAgent(Effects& /*effects*/, const FrameTime& frame) {
        log.push_back("owner steps effects " + std::to_string(frame.frame));
    }

    std::vector<std::string> log;
    Table agents;
    int made = 0;
};

void Logged::Step(const FrameTime& frame) {
    m_Owner.log.push_back(m_Name + " step " + std::to_string(frame.frame));
    if (onStep) onStep();
}
void Logged::OnEntityReset() {
    m_Owner.log.push_back(m_Name + " reset");
}
void Logged::OnEntityRelease() {
    m_Owner.log.push_back(m_Name + " release");
}

const Owner::Table::Factories kFactories{
    [](Owner& owner) { return (++owner.made, std::make_shared<Movement>(owner, "move")); },
    [](Owner& owner) { return (++owner.made, std::make_shared<Effects>(owner, "effects")); },
    [](Owner& owner) { return (++owner.made, std::make_shared<Jumps>(owner, "jumps")); },
};

TEST(AgentTableTest, MakesEachKindOnceAndStepsResetsAndReleasesInTheListedOrder) {
    Owner owner;
    owner.agents.Get<Jumps>(owner, kFactories);
    owner.agents.Get<Movement>(owner, kFactories);
    owner.agents.Get<Movement>(owner, kFactories);
    EXPECT_EQ(owner.made, 2);
    EXPECT_EQ(owner.agents.Find<Effects>(), nullptr);

    // Made jumps first, but stepped after the movement, as the list orders them.
    owner.agents.Step(owner, {0.1f, 1, 5});
    owner.agents.Get<Effects>(owner, kFactories);
    owner.agents.Reset();
    owner.agents.Release();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"move step 5", "jumps step 5", "move reset",
                                                   "effects reset", "jumps reset", "move release",
                                                   "effects release", "jumps release"}));
    // Only what outlives a release stays, to be read again.
    EXPECT_EQ(owner.agents.Find<Movement>(), nullptr);
    EXPECT_EQ(owner.agents.Find<Jumps>(), nullptr);
    EXPECT_NE(owner.agents.Find<Effects>(), nullptr);
}

TEST(AgentTableTest, AnOwnerStepsTheKindsItHasAStepForInTheirPlace) {
    Owner owner;
    owner.agents.Get<Jumps>(owner, kFactories);
    owner.agents.Get<Effects>(owner, kFactories);
    owner.agents.Get<Movement>(owner, kFactories);
    owner.agents.Step(owner, {0.1f, 1, 2});
    EXPECT_EQ(owner.log,
              (std::vector<std::string>{"move step 2", "owner steps effects 2", "jumps step 2"}));
}

TEST(AgentTableTest, AnAgentThatDropsItselfAndAnotherDuringItsStepLivesToTheEndOfIt) {
    Owner owner;
    owner.agents.Get<Movement>(owner, kFactories)->onStep = [&owner] {
        owner.agents.Slot<Movement>() = nullptr;
        owner.agents.Slot<Jumps>() = nullptr;
        owner.log.push_back("still here");
    };
    owner.agents.Get<Jumps>(owner, kFactories);
    const std::weak_ptr<Movement> move = owner.agents.Find<Movement>();
    // Only the table holds them: the movement's step drops both, and the jumps never step.
    owner.agents.Step(owner, {0.1f, 1, 1});
    EXPECT_TRUE(move.expired());
    EXPECT_EQ(owner.agents.Find<Jumps>(), nullptr);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"move step 1", "still here"}));
}

}  // namespace
}  // namespace test
