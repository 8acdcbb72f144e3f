#include "engine/content/AssetImport.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/script/Stored.h"

namespace engine {
namespace {

constexpr std::size_t kNamesListed = 5;

/// The failure of a file that another refers to, by the first line of its error.
std::string Failed(std::string_view name, std::string_view error) {
    return Format("\"{0}\" cannot be loaded: {1}", name, Split(error, '\n').front());
}

/// Lists the parts of `type` that the file does have, for one that asked for another.
std::string PartsListed(const AssetLibrary* library, std::string_view name, const TypeInfo& type) {
    const ImportedFile* file = library ? library->FindImported(AssetName(name).file) : nullptr;
    const std::vector<std::string> names = file ? file->NamesOf(type) : std::vector<std::string>{};
    if (names.empty()) return {};
    std::string listed;
    for (std::size_t i = 0; i < std::min(names.size(), kNamesListed); ++i) {
        listed.append(i ? ", \"" : "\"").append(names[i]).append("\"");
    }
    if (names.size() > kNamesListed)
        listed.append(Format(" and {0} more", names.size() - kNamesListed));
    return "; it has " + listed;
}

}  // namespace

const std::string& AssetImport::GetFileName() const {
    return m_File.GetName();
}

void AssetImport::Add(const Ref<Object>& object, std::string_view part) {
    object->SetName(std::string(part.empty() ? StemOf(GetFileName()) : part));
    m_File.Add(object, part);
}

bool AssetImport::Has(std::string_view name) const {
    return m_Library.Contains(name) || Bundle::FindLibraryOf(name) || Resources::Contains(name);
}

Ref<Object> AssetImport::Load(std::string_view name, const TypeInfo& type) {
    AssetLibrary* library = m_Library.Contains(name) ? &m_Library : Bundle::FindLibraryOf(name);
    if (library) m_File.AddReference(AssetName(name).file);
    if (!library && !Resources::Contains(name)) {
        throw std::runtime_error(Format("there is no asset \"{0}\"", name));
    }
    Ref<Object> asset;
    try {
        asset = library ? library->Load(name, type) : Resources::Import(name, type);
    } catch (const ChainMistake& error) {
        // This file refers back to the one where the circle starts.
        throw ChainMistake(Failed(name, error.what()), error.GetCircle());
    } catch (const MistakeReport& report) {
        // A chain is the mistake of each file in it, since only they together can mend it; once
        // it has come back to where it started, it is a consequence for the files above.
        const auto chain = std::ranges::find_if(report.GetLines(), [&](const MistakeLine& line) {
            return line.kind == MistakeKind::Chain && line.circle != AssetName(name).file;
        });
        if (chain != report.GetLines().end()) {
            throw ChainMistake(Failed(name, chain->text), chain->circle);
        }
        throw FollowingMistake(Failed(name, report.what()));
    } catch (const std::exception& error) {
        throw FollowingMistake(Failed(name, error.what()));
    }
    if (!asset) {
        throw std::runtime_error(Format("\"{0}\" gives no {1}{2}", name, type.ShortName(),
                                        PartsListed(library, name, type)));
    }
    return asset;
}

void AssetImport::ReadFields(Object& object, const Json& fields, std::string_view skipped) {
    ReadFields(object, fields, skipped,
               [this](const std::string& name, const TypeInfo& type) { return Load(name, type); });
}

void AssetImport::ReadFields(Object& object, const Json& fields, std::string_view skipped,
                             Resolver resolve) {
    const TypeInfo& type = TypeOf(object);
    const ReadOptions options{
        .strict = true,
        .resolve = [&](const Json& name,
                       const TypeInfo& wanted) { return resolve(name.AsText(), wanted); },
        .onMistake = [this](const char* what) { m_Mistakes.Add(what); },
    };
    if (skipped.empty()) return ReadStored(&object, type, fields, options);
    Json::Object own = fields.AsObject();
    std::erase_if(own, [&](const auto& member) { return member.first == skipped; });
    ReadStored(&object, type, own, options);
}

}  // namespace engine
