#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// An object outside the scene: a texture, a sound, a text. It lives while a `Ref` points at it.
class Asset : public Object {
public:
    const std::string& GetName() const final { return m_Name; }
    void SetName(std::string name) final { m_Name = std::move(name); }

protected:
    Asset() { GetBlock().endsWhenUnreferenced = true; }

private:
    std::string m_Name;
};

template <std::derived_from<Asset> T, class... Args>
Ref<T> MakeAsset(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

}  // namespace engine
