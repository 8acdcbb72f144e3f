#pragma once

#include <memory>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "fight/frame/FightContext.h"

namespace engine {
class Transform;
}

namespace xgame::fight {

class AloneEffect;

/// Many single effects that scripts drive by integer id, taken from and given back to the
/// script-object pool. Calls on an id it does not hold do nothing, and getters give zeros.
class MoreEffect : public engine::SharedObject {
public:
    explicit MoreEffect(FightContextPtr fight) : m_Fight(std::move(fight)) {}

    using Effects = engine::OrderedMap<int, std::shared_ptr<AloneEffect>>;

    static void Describe(engine::TypeBuilder<MoreEffect>& type);

    void InitByLua(int belType) { belongType = belType; }
    /// Loads the effect into a pooled single effect and returns its id, the first being 1.
    int LoadRes(const std::string& path, engine::Transform* parent);
    /// Parks the effect in the pool.
    void ReleaseRes(int id);
    engine::Transform* GetTransform(int id) const;
    void SetParent(int id, engine::Transform* parent);
    void SetActive(int id, bool visible);

    float GetPosition(int id, float& y, float& z) const;
    float GetRotation(int id, float& y, float& z, float& w) const;
    float EulerAnglesY(int id) const;
    float GetForward(int id, float& y, float& z) const;
    void SetPosition(int id, float x, float y, float z, bool isLocal);
    void SetRotation(int id, float x, float y, float z, float w, bool isLocal);
    void SlerpRotation(int id, float x, float y, float z, float w, float speed);
    void LookAt(int id, float x, float y, float z, bool isLocal);
    void LookAtDir(int id, float x, float y, float z);
    void LookAtForward(int id);
    void SetScale(int id, float x, float y, float z);
    void OffsetPosition(int id, float x, float y, float z);

    /// Parks every effect; ids go on from the last.
    void Reset();
    void Dead();
    /// Disposes every effect without parking it.
    void Dispose();

    const Effects& GetTotalRes() const { return m_TotalRes; }

    /// Called with an effect's id once it is placed.
    XGame::ActionX<int> loadFunLua;
    int belongType = -1;

private:
    FightContextPtr m_Fight;
    AloneEffect* Find(int id) const;
    /// Lets go of every effect, and hands them over.
    std::vector<std::shared_ptr<AloneEffect>> TakeAll();

    Effects m_TotalRes;
    int m_Id = 0;
};

}  // namespace xgame::fight
