/*
 * Builds a template, a tree of nodes with components, from JSON. The first pass, `ReadNode` and
 * `ReadChildren`, makes the nodes, applies their settings and adds components, but only queues the
 * components' fields in `m_Unread`. `Build` reads those fields once the tree stands, because they
 * may name nodes further down the file. Most steps run inside `m_Mistakes.At`, so one bad entry is
 * noted and the rest is still read.
 */
#include "engine/content/TemplateBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/content/DataImporter.h"
#include "engine/content/NodePath.h"
#include "engine/script/Stored.h"
#include "engine/world/Layers.h"

namespace engine {
namespace {

constexpr std::string_view kUnnamed = "SceneNode";

/// `value` with what `json` says of it.
template <class T>
T Changed(T value, const Json& json) {
    // Reading starts from the value passed in, which for a node's settings is its present one,
    // perhaps inherited from a copy.
    Store<T>::Read(value, json, {.strict = true});
    return value;
}

std::string NameIn(const Json& node) {
    const Json* name = node.Find("name");
    // Does not throw on a name of the wrong type, because the result also serves as the place in
    // error messages. `ReadSetting` notes that mistake.
    return name && name->IsText() ? name->AsText() : std::string(kUnnamed);
}

/// The path from the root, which has none.
std::string PathOf(const Transform& transform) {
    if (!transform.GetParent()) return "";
    const std::string above = PathOf(*transform.GetParent());
    // "Icon" below "Bg" below the root gives "Bg/Icon": the root's own name does not appear.
    return above.empty() ? transform.GetName() : above + "/" + transform.GetName();
}

int ReadLayer(const Json& json) {
    if (!json.IsText()) return Changed(0, json);
    const int layer = Layers::Find(json.AsText());
    if (layer < 0) throw std::runtime_error(Format("there is no layer \"{0}\"", json.AsText()));
    return layer;
}

/// Takes along the nodes below that share the node's layer.
void MoveToLayer(SceneNode& node, int layer) {
    const int old = node.GetLayer();
    node.SetLayer(layer);
    for (const auto& child : node.GetTransform().GetChildren()) {
        // With the node on layer 0 and children on 0 and 5, only the first child moves. The other
        // keeps its layer, and nothing below it is visited.
        if (child->GetNode().GetLayer() == old) MoveToLayer(child->GetNode(), layer);
    }
}

void ReadSetting(SceneNode& node, const std::string& key, const Json& value) {
    Transform& transform = node.GetTransform();
    if (key == "name") return node.SetName(value.AsText());
    if (key == "active") return node.SetActive(value.AsBool());
    if (key == "tag") return node.SetTag(value.AsText());
    if (key == "layer") return MoveToLayer(node, ReadLayer(value));
    if (key == "position")
        return transform.SetLocalPosition(Changed(transform.GetLocalPosition(), value));
    if (key == "rotation")
        return transform.SetLocalRotation(Changed(transform.GetLocalRotation(), value));
    if (key == "scale") return transform.SetLocalScale(Changed(transform.GetLocalScale(), value));
    if (key == "rect") {
        // A transform without a rect starts from the default placement.
        const RectPlacement old = transform.HasRect() ? transform.GetPlacement() : RectPlacement();
        return transform.SetPlacement(Changed(old, value));
    }
    if (key == "components" || key == "children") {
        // Called only to throw if the value is no list; the entries themselves are read elsewhere.
        // "from" passes too, as it has been dealt with when the node was made.
        value.AsArray();
    } else if (key != "from") {
        throw std::runtime_error("a node has no such key");
    }
}

/// What is listed under `key`. Anything but a list has been noted as a mistake already.
const Json::Array& ListIn(const Json& node, std::string_view key) {
    // Static, because the function returns a reference to it.
    static const Json::Array kNone;
    const Json* list = node.Find(key);
    return list && list->IsArray() ? list->AsArray() : kNone;
}

}  // namespace

void TemplateBuilder::Build(const Json& root) {
    const Ref<SceneNode> node = MakeNode(root, nullptr);
    // The import holds the root before its content is read, so an error thrown from there on does
    // not leave it without a holder.
    m_Import.Add(node);
    ReadNode(*node, root);
    // Each entry points into `root`, which therefore has to stay unchanged until this loop ends.
    for (const auto& [component, fields] : m_Unread) {
        m_Mistakes.At(PathOf(component->GetTransform()), [&] {
            m_Mistakes.At(TypeOf(*component).ShortName(), [&] { ReadFields(*component, *fields); });
        });
    }
}

Ref<SceneNode> TemplateBuilder::MakeNode(const Json& json, Transform* parent) {
    // Counted before it is made, so that a file over the limit stops before it costs more. The
    // components of a copy are counted below in the same way, ahead of the cloning.
    Count(1);
    Ref<SceneNode> node;
    if (const Json* from = json.Find("from")) {
        m_Mistakes.At("from", [&] {
            const Ref<SceneNode> original = m_Import.Load<SceneNode>(from->AsText());
            // Each transform also stands for its node.
            Count(original->GetComponentsInChildren<Component>(true).size());
            node = original->CloneAsTemplate();
        });
    }
    // Also used when "from" has failed: that mistake is noted, and an empty node takes the copy's
    // place so that the rest can be checked.
    if (!node) node = SceneNode::CreateTemplate(std::string(kUnnamed));
    if (!parent) return node;
    try {
        node->GetTransform().SetParent(parent, false);
    } catch (const std::exception&) {
        // Nothing else holds the new node yet, so it has to be destroyed here.
        DestroyNow(node);
        throw;
    }
    // Layer 0 counts as not chosen, so the node takes its parent's. A copy that has another layer
    // keeps it, and a "layer" key read later overrides both.
    if (node->GetLayer() == 0) MoveToLayer(*node, parent->GetNode().GetLayer());
    return node;
}

void TemplateBuilder::ReadNode(SceneNode& node, const Json& json) {
    m_Mistakes.At(PathOf(node.GetTransform()), [&] {
        m_Mistakes.ForEachMember(json,
                                 [&](auto& key, auto& value) { ReadSetting(node, key, value); });
        AddComponents(node, ListIn(json, "components"));
    });
    // Outside the `At` above, because children give their full path as the place and would
    // otherwise repeat this node's.
    ReadChildren(node, ListIn(json, "children"));
}

void TemplateBuilder::ReadChildren(SceneNode& parent, const Json::Array& children) {
    Inherited inherited;
    // Collected before the loop adds children, so an entry can match only what was there already
    // and not a node made for an earlier entry.
    for (const auto& child : parent.GetTransform().GetChildren()) {
        inherited.emplace(child->GetName(), &child->GetNode());
    }
    const std::string path = PathOf(parent.GetTransform());
    for (const Json& json : children) {
        SceneNode* child = nullptr;
        m_Mistakes.At(path.empty() ? NameIn(json) : path + "/" + NameIn(json),
                      [&] { child = &TakeChild(parent, json, inherited); });
        // Null if `TakeChild` threw. The mistake is noted by then, and there is no node to read
        // the entry into.
        if (child) ReadNode(*child, json);
    }
}

SceneNode& TemplateBuilder::TakeChild(SceneNode& parent, const Json& json, Inherited& inherited) {
    const std::string name = NameIn(json);
    const auto same = inherited.lower_bound(name);
    // `lower_bound` gives the first name that is not smaller, so it still has to be compared.
    if (same != inherited.end() && same->first == name) {
        if (json.Find("from")) throw std::runtime_error("from: the copy has this node already");
        // Taken out of the list, so that a second entry with the same name does not change the
        // same node again.
        return *inherited.extract(same).mapped();
    }
    SceneNode& child = *MakeNode(json, &parent.GetTransform());
    // Set now so that places in errors show it. Without the key, a copy keeps the name of its
    // original.
    if (json.Find("name")) child.SetName(name);
    return child;
}

void TemplateBuilder::AddComponents(SceneNode& node, const Json::Array& components) {
    std::vector<Component*> inherited = node.GetComponents<Component>();
    for (const Json& json : components) {
        m_Mistakes.At("components", [&] {
            const TypeInfo& type = ReadTypeKey(json, TypeOf<Component>());
            // Only the exact type matches, not a derived one. If the copy has one `Image` and the
            // file lists two, the first entry changes the inherited one, which is then nulled in
            // the list, and the second adds another.
            const auto same = std::ranges::find_if(
                inherited, [&](const Component* each) { return each && &TypeOf(*each) == &type; });
            if (same != inherited.end())
                return m_Unread.push_back({std::exchange(*same, nullptr), &json});
            Count(1);
            m_Unread.push_back({&node.AddComponent(type), &json});
        });
    }
}

void TemplateBuilder::ReadFields(Component& component, const Json& fields) {
    m_Import.ReadFields(
        component, fields, kTypeKey, [&](const std::string& name, const TypeInfo& type) {
            // "./Icon" is followed from the component's own node, within the template. A name that
            // starts with neither "." nor "/" is loaded as an asset.
            return IsNodePath(name) ? FollowNodePath(component.GetNode(), name, type)
                                    : m_Import.Load(name, type);
        });
}

void TemplateBuilder::Count(size_t objects) {
    m_ObjectCount += objects;
    // The total runs over the whole file, and reaching the limit exactly is still allowed.
    if (m_ObjectCount > kMaxObjects) {
        throw std::runtime_error(Format("a file may make {0} nodes and components", kMaxObjects));
    }
}

}  // namespace engine
