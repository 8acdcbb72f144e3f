#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/AssetImport.h"
#include "engine/world/SceneNode.h"

namespace engine {

/// Makes a template from its JSON and notes every mistake in it. The nodes and components come
/// first and their fields after, so that a field can refer to something further down the file.
class TemplateBuilder {
public:
    /// Copies of copies would otherwise let a few small files ask for any amount of memory.
    static constexpr size_t kMaxObjects = 100'000;

    explicit TemplateBuilder(AssetImport& import)
        : m_Import(import), m_Mistakes(import.GetMistakes()) {}

    /// Adds the root to the import.
    void Build(const Json& root);

private:
    /// The children that a node has from its copy and that the file has not listed yet.
    using Inherited = std::multimap<std::string, SceneNode*>;

    struct UnreadComponent {
        Component* component = nullptr;
        const Json* fields = nullptr;
    };

    Ref<SceneNode> MakeNode(const Json& json, Transform* parent);
    void ReadNode(SceneNode& node, const Json& json);
    void ReadChildren(SceneNode& parent, const Json::Array& children);
    SceneNode& TakeChild(SceneNode& parent, const Json& json, Inherited& inherited);
    void AddComponents(SceneNode& node, const Json::Array& components);
    void ReadFields(Component& component, const Json& fields);
    void Count(size_t objects);

    AssetImport& m_Import;
    Mistakes& m_Mistakes;
    std::vector<UnreadComponent> m_Unread;
    size_t m_ObjectCount = 0;
};

}  // namespace engine
