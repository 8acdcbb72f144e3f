/*
 * Checks in which frame routines and delayed calls go on, and what ends them. Note adds a word and
 * the current frame number to the trace, so a single string shows both order and timing. The host
 * is a Blinker only because routines need some component to run on.
 */
#include "Blinker.h"
#include "Probe.h"
#include "engine/world/SceneNode.h"
#include "engine/world/SteppedRoutines.h"
#include "engine/world/Time.h"
#include "support/GameTest.h"

namespace engine {
namespace {

// Holds back whoever waits on it until a test sets isOpen.
struct Gate : Waitable {
    bool IsPending() override { return !isOpen; }
    bool isOpen = false;
};

class Routines : public test::GameTest {
protected:
    static Component& MakeHost() {
        return SceneNode::Create("host")->AddComponent<test::Blinker>();
    }

    void Note(const std::string& what) { trace += what + std::to_string(Time::FrameCount()) + " "; }

    // The parameters are taken by value because they must live in the coroutine's frame: a
    // reference could dangle once the routine is suspended.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    Routine WaitForEachKind(std::shared_ptr<Gate> gate) {
        Note("begin");
        co_await NoteAfter(NextFrame(), "frame");
        co_await NoteAfter(EndOfFrame(), "end");
        co_await NoteAfter(Seconds(0.1f), "seconds");
        co_await NoteAfter(gate, "gate");
    }

    // Stop does not cut off the code that is running: "stopped" is still noted, and the routine
    // ends at its next wait.
    Routine StopOuter() {
        co_await NextFrame();
        outer.Stop();
        Note("stopped");
        co_await NextFrame();
        Note("never");
    }

    Routine OpenAfterAFrame(std::shared_ptr<Gate> gate) {
        co_await NextFrame();
        gate->isOpen = true;
        Note("open");
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("it broke");
    }

    Component& host = MakeHost();
    Routine outer;
    std::string trace;
};

TEST_F(Routines, SteppedOnesAdvanceInTheirHostsStepAheadOfThoseThatWaitForThem) {
    auto& stepper = SceneNode::Create("stepper")->AddComponent<test::Probe>();
    SteppedRoutines stepped;
    // The waiter was started first, yet it sees the gate open in the same frame, as the stepped
    // routine advances within the stepper's frame step.
    stepper.on["frame"] = [&] { stepped.Step(); };
    const auto gate = std::make_shared<Gate>();
    host.StartRoutine(NoteAfter(gate, "waiter"));
    stepped.Start(stepper, OpenAfterAFrame(gate));
    Step(2);
    EXPECT_EQ(trace, "open1 waiter1 ");
}

TEST_F(Routines, WaitForEachKindOfThing) {
    const auto gate = std::make_shared<Gate>();
    const Routine running = host.StartRoutine(WaitForEachKind(gate));
    MakeHost().StartRoutine(NoteAfter(running, "joined"));
    // The routine begins at once, in frame 0. From frame 1 the 0.1 seconds last until frame 4, and
    // the gate then holds it past frame 6, so it opens in frame 7 and the joined routine follows
    // in that frame.
    Step(6);
    gate->isOpen = true;
    Step();
    EXPECT_EQ(trace, "begin0 frame1 end1 seconds4 gate7 joined7 ");
}

TEST_F(Routines, StoppingFromInsideEndsTheWholeChain) {
    outer = host.StartRoutine(NoteAfter(StopOuter(), "never"));
    Step(3);
    EXPECT_EQ(trace, "stopped1 ");
}

TEST_F(Routines, AnErrorEndsTheRoutinesThatItRanIn) {
    log.Expect("it broke");
    // The error passes from the inner routine to the one waiting for it, ends both and is logged
    // once.
    outer = host.StartRoutine(NoteAfter(Fail(), "never"));
    Step(2);
    EXPECT_TRUE(outer.IsDone());
    EXPECT_EQ(log.Count("it broke"), 1);
    EXPECT_EQ(trace, "");
}

TEST_F(Routines, DelayedCallsFireWhileInactiveUntilCancelledOrDestroyed) {
    host.GetNode().SetActive(false);
    host.CallAfter(0.1f, [this] { Note("once"); });
    host.CancelCall(host.CallAfter(0.1f, [this] { Note("never"); }));
    // A delay of zero means the next frame, not at once. The call repeats 0.2 seconds later, in
    // frame 6, and destroying the host after frame 7 prevents a third.
    host.CallAfter(0, [this] { Note("again"); }, 0.2f);
    Step(7);
    Destroy(host);
    Step(9);
    EXPECT_EQ(trace, "again1 once3 again6 ");
}

}  // namespace
}  // namespace engine
