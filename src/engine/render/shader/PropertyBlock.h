#pragma once

#include <variant>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/Texture.h"
#include "engine/render/shader/PropertyId.h"

namespace engine {

/// Named values and keywords for shaders. A float is a vector's x, and a colour is a vector.
class PropertyBlock {
public:
    using Value = std::variant<Vector4, Matrix4, Ref<Texture>>;

    void Set(PropertyId id, Value value);

    /// Null unless a value of that type is set.
    template <class T>
    const T* Find(PropertyId id) const {
        for (const Entry& entry : m_Entries) {
            if (entry.id == id) return std::get_if<T>(&entry.value);
        }
        return nullptr;
    }

    void SetKeyword(PropertyId keyword, bool isOn);
    bool HasKeyword(PropertyId keyword) const;

private:
    struct Entry {
        PropertyId id;
        Value value;
    };

    // A handful each, for which a scan beats a map.
    std::vector<Entry> m_Entries;
    std::vector<PropertyId> m_Keywords;
};

}  // namespace engine
