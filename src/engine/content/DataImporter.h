#pragma once

#include "engine/content/AssetImport.h"
#include "engine/content/Importer.h"

namespace engine {

/// Reads a file that holds the stored fields of a `T`: `RegisterImporter<DataImporter<T>>(".ext")`.
template <class T>
class DataImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override { import.ReadFields(*import.Make<T>(), m_Json); }
};

/// Reads the stored fields of whichever kind of asset the file names under "type".
class TypedDataImporter final : public JsonImporter {
public:
    void Build(AssetImport& import) override;
};

/// The type that `json` names under "type". Throws unless it is a `base` that can be made.
const TypeInfo& ReadTypeKey(const Json& json, const TypeInfo& base);

inline constexpr std::string_view kTypeKey = "type";

}  // namespace engine
