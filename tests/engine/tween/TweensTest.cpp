/*
 * Checks timing, completion, killing and replaying of tweens. Time moves only when Pass() advances
 * the shared set of tweens, so each expected value follows from the seconds passed. Because that
 * set outlives a test, the tests rely on tweens ending or dying with their targets.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "support/Allocations.h"

namespace engine {
namespace {

// A target whose tween reads and writes it through a bare this. That holds only because the tween
// dies with its target, which is passed as the owner. The linear ease keeps expected values easy
// to compute.
struct Dial : SharedObject {
    TweenPtr TurnTo(float end, float seconds) {
        const auto set = [this](float next) { value = next; };
        return Tweens::To(this, [this] { return value; }, set, end, seconds)->SetEase(Ease::Linear);
    }
    float value = 0;
};

// Plays one frame, giving the same length for both arguments of Advance.
void Pass(float seconds) {
    Tweens::Advance(seconds, seconds);
}

TEST(Tweens, ReadsTheStartAfterTheDelayAndCompletesOnceAtTheEndValue) {
    const auto dial = std::make_shared<Dial>();
    std::vector<float> seen;
    dial->TurnTo(0.1f, 1)->SetDelay(1)->OnComplete([&] { seen.push_back(dial->value); });
    Pass(0.5f);
    // Changed during the delay, this must become the start value. After 1.5 seconds the tween is
    // halfway from 4.1 to 0.1, at 2.1.
    dial->value = 4.1f;
    Pass(1);
    EXPECT_FLOAT_EQ(dial->value, 2.1f);
    Pass(9);
    // A second long frame shows that completion is not reported again.
    Pass(9);
    EXPECT_EQ(seen, std::vector{0.1f});
}

TEST(Tweens, YoyoComesBackAndATweenDiesWithItsTarget) {
    auto dial = std::make_shared<Dial>();
    dial->TurnTo(8, 1)->SetLoops(-1, LoopType::Yoyo);
    // One second up to 8, then 0.75 back: 8 - 6 = 2.
    Pass(1.75f);
    EXPECT_EQ(dial->value, 2);
    // With no duration it would complete in the next frame, but its target is gone by then.
    dial->TurnTo(1, 0)->OnComplete([] { ADD_FAILURE(); });
    dial = nullptr;
    Pass(1);
}

TEST(Tweens, KillingByTargetReachesIntoASequence) {
    const auto dial = std::make_shared<Dial>();
    Tweens::MakeSequence()
        ->Append(*dial->TurnTo(4, 1))
        ->AppendInterval(1)
        ->Append(*dial->TurnTo(0, 1)->OnComplete([] { ADD_FAILURE(); }));
    // The second turn starts after 1 + 1 seconds, so it is a quarter of the way from 4 to 0, at 3.
    Pass(2.25f);
    EXPECT_EQ(dial->value, 3);
    EXPECT_GT(Tweens::Kill(dial), 0);
    Pass(5);
    EXPECT_EQ(dial->value, 3);
}

TEST(Tweens, ARunningSequenceAllocatesNothingAndAKillFromInsideEndsIt) {
    if (!bench::CountsAllocations()) GTEST_SKIP() << "the sanitizers' heap is not counted";
    const auto dial = std::make_shared<Dial>();
    const std::shared_ptr<Sequence> sequence = Tweens::MakeSequence();
    sequence->Append(*dial->TurnTo(4, 1))->Append(*dial->TurnTo(0, 1));
    // The first frame lies outside the count, so work done once at the start is not measured.
    Pass(0.5f);
    const int64_t before = bench::AllocationCount();
    Pass(0.25f);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(dial->value, 3);

    const auto second = std::make_shared<Dial>();
    const std::shared_ptr<Sequence> killed = Tweens::MakeSequence();
    killed->Append(*dial->TurnTo(5, 1)->OnComplete([&] { killed->Kill(); }))
        ->Append(*second->TurnTo(1, 1)->OnComplete([] { ADD_FAILURE(); }));
    // This single frame reaches past the first turn into the second. The kill in between must take
    // effect at once, leaving the second dial at 0.
    Pass(1.5f);
    EXPECT_EQ(dial->value, 5);
    EXPECT_EQ(second->value, 0);
    EXPECT_FALSE(killed->IsActive());
}

/// Counts the seconds it has played, and plays again from the start each time it ends.
struct Repeater final : Tween {
    // One second with a linear ease, so progress equals the seconds played.
    explicit Repeater(const Owner& target) : Tween(target, 1, Ease::Linear) {}
    // Runs again from within the completion callback, while the frame that ended the tween is
    // still being worked through.
    void Start() {
        Replay()->OnComplete([this] {
            ++ends;
            Start();
        });
    }
    void Apply(float progress) override { played = progress; }
    float played = 0;
    int ends = 0;
};

TEST(Tweens, AReplayedTweenRunsOnceAFrameFromItsStart) {
    const auto dial = std::make_shared<Dial>();
    const auto repeater = std::make_shared<Repeater>(dial);
    repeater->Start();
    Pass(0.25f);
    EXPECT_EQ(repeater->played, 0.25f);
    // Ending inside a frame's walk, it comes back in the same list; killed and replayed before
    // the frame drops it, it stays.
    Pass(0.75f);
    Pass(0.5f);
    // If the tween were listed twice, this frame would advance it by 0.5 twice and end it again.
    EXPECT_EQ(repeater->ends, 1);
    EXPECT_EQ(repeater->played, 0.5f);
    repeater->Kill();
    repeater->Start();
    Pass(0.25f);
    EXPECT_EQ(repeater->played, 0.25f);
    // The count of 1 shows that killing and restarting left a single entry.
    EXPECT_EQ(Tweens::Kill(dial), 1);
    Pass(1);
    EXPECT_EQ(repeater->played, 0.25f);
}

}  // namespace
}  // namespace engine
