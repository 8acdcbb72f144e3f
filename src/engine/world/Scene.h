#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "engine/world/TransformList.h"

namespace engine {

class SceneNode;
class Transform;

/// A set of top-level nodes that are loaded and unloaded together.
class Scene : public SharedObject {
public:
    enum class LoadMode { Single, Additive };

    static void Describe(TypeBuilder<Scene>& type);

    explicit Scene(std::string name) : m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }
    std::vector<Ref<SceneNode>> GetRootNodes() const;
    bool IsLoaded() const;

    /// Makes a scene of the children of `content`, a template that is used up. They wake and are
    /// enabled, then `OnLoaded` fires; their start steps follow later.
    static std::shared_ptr<Scene> Load(std::string name, SceneNode& content, LoadMode mode);
    /// Destroys the scene's nodes at the end of the frame. The last scene cannot be unloaded.
    bool Unload();

    static std::vector<std::shared_ptr<Scene>> GetLoaded();
    /// Where new nodes go.
    static Scene& GetActive();
    static void SetActive(Scene& scene);
    /// The nodes that are kept across loads.
    static Scene& GetKept();
    /// The templates, and nodes that are still being put together. Nothing here is ever active.
    static Scene& GetDormant();

    static Callback<void(Scene& scene, LoadMode mode)>& OnLoaded();

private:
    friend class Transform;

    std::string m_Name;
    TransformList m_Roots;
};

}  // namespace engine
