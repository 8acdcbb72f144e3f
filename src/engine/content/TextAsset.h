#pragma once

#include <string>

#include "engine/base/Asset.h"
#include "engine/content/Importer.h"
#include "engine/script/Describable.h"

namespace engine {

/// A file's bytes as they stand: a script, a table, a record.
class TextAsset : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    explicit TextAsset(std::string bytes) : m_Bytes(std::move(bytes)) {}

    const std::string& GetBytes() const { return m_Bytes; }
    /// The bytes without a byte-order mark.
    std::string_view GetText() const;

private:
    std::string m_Bytes;
};

/// Reads any file as a text asset.
class TextImporter final : public Importer {
public:
    void Decode(AssetFile file) override { m_Bytes = std::move(file.bytes); }
    void Build(AssetImport& import) override;

private:
    std::string m_Bytes;
};

/// Whether a file of this name is a text asset when no type is asked for.
bool GivesText(std::string_view fileName);

}  // namespace engine
