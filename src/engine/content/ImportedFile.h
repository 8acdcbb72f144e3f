#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

struct TypeInfo;

/// The objects that were made from one file.
///
/// They may refer to each other, as a template's nodes always do, so "unused" cannot mean "without
/// references". It means that none of them has more references than it had when it was made.
class ImportedFile {
public:
    explicit ImportedFile(std::string name) : m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }

    void Add(const Ref<Object>& object, std::string_view part);
    /// Takes the reference counts, once the importer has let go of everything.
    void Seal();

    /// The first `type` in that part, or in any if none is named. A template also gives the
    /// components of its root.
    Ref<Object> Find(std::string_view part, const TypeInfo& type) const;
    /// The names of the parts that hold a `type`, in the file's order.
    std::vector<std::string> NamesOf(const TypeInfo& type) const;

    /// The files that this one refers to directly, apart from built-in resources.
    const std::set<std::string>& GetReferences() const { return m_References; }
    void AddReference(std::string_view file) { m_References.emplace(file); }

    /// Whether none of its objects has been destroyed.
    bool IsWhole() const;
    bool IsUsed() const;

    /// Lets go of the assets, which end with their last reference, and keeps only the templates.
    void ReleaseAssets();
    /// Destroys whatever it still holds.
    void Destroy();

private:
    struct Part {
        std::string name;
        Ref<Object> object;
    };
    struct Count {
        Ref<Object> object;
        uint32_t atLoad = 0;
    };

    std::string m_Name;
    std::vector<Part> m_Parts;
    std::vector<Count> m_Counts;
    std::set<std::string> m_References;
};

}  // namespace engine
