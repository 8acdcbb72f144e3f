#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Waitable.h"

namespace xgame {

/// The two pieces of an avatar part, each made from a template of its own.
enum class AvatarPiece { Skeleton, Mesh };

/// One request for a piece of an avatar part: done once that piece is in place, after the
/// avatar has bound its parts and before it tells its listeners. A later request for the piece
/// outdates this one, which then stays pending for good; when the later one loads something else,
/// it takes over the handlers waiting here, so that nobody waits for a piece that will not come.
/// Routines can wait on it.
class AvatarPieceLoad : public engine::Waitable {
public:
    explicit AvatarPieceLoad(std::string name) : m_Name(std::move(name)) {}

    bool IsPending() override { return !m_IsDone; }
    bool IsDone() const { return m_IsDone; }
    /// The template asked for.
    const std::string& GetName() const { return m_Name; }
    bool HasWaiters() const { return static_cast<bool>(m_OnDone); }

    /// Runs `done` once the piece is in place; at once when it is already.
    void Then(const engine::Callback<void()>& done) {
        if (m_IsDone) return done();
        m_OnDone.Add(done);
    }

    /// The handlers of an outdated request, to run when this one is done.
    void TakeOver(AvatarPieceLoad& outdated) { m_OnDone.Add(outdated.m_OnDone.Take()); }
    /// Forgets the handlers: the piece was given up.
    void Abandon() { m_OnDone.Clear(); }
    /// Runs the handlers once; they may ask for the piece again.
    void Finish() {
        if (m_IsDone) return;
        m_IsDone = true;
        m_OnDone.Take()();
    }

private:
    std::string m_Name;
    bool m_IsDone = false;
    engine::Callback<void()> m_OnDone;
};

}  // namespace xgame
