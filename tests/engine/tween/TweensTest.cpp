#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

struct Dial : SharedObject {
    TweenPtr TurnTo(float end, float seconds) {
        const auto set = [this](float next) { value = next; };
        return Tweens::To(this, [this] { return value; }, set, end, seconds)->SetEase(Ease::Linear);
    }
    float value = 0;
};

void Pass(float seconds) {
    Tweens::Advance(seconds, seconds);
}

TEST(Tweens, ReadsTheStartAfterTheDelayAndCompletesOnceAtTheEndValue) {
    const auto dial = std::make_shared<Dial>();
    std::vector<float> seen;
    dial->TurnTo(0.1f, 1)->SetDelay(1)->OnComplete([&] { seen.push_back(dial->value); });
    Pass(0.5f);
    dial->value = 4.1f;
    Pass(1);
    EXPECT_FLOAT_EQ(dial->value, 2.1f);
    Pass(9);
    Pass(9);
    EXPECT_EQ(seen, std::vector{0.1f});
}

TEST(Tweens, YoyoComesBackAndATweenDiesWithItsTarget) {
    auto dial = std::make_shared<Dial>();
    dial->TurnTo(8, 1)->SetLoops(-1, LoopType::Yoyo);
    Pass(1.75f);
    EXPECT_EQ(dial->value, 2);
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
    Pass(2.25f);
    EXPECT_EQ(dial->value, 3);
    EXPECT_GT(Tweens::Kill(dial), 0);
    Pass(5);
    EXPECT_EQ(dial->value, 3);
}

}  // namespace
}  // namespace engine
