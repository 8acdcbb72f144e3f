/*
 * Moves a file's bytes from the importer into a text asset, and tells from a name alone whether a
 * file loads as one.
 */
#include "engine/content/TextAsset.h"

#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/content/AssetImport.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Property<&TextAsset::GetBytes>("bytes").Property<&TextAsset::GetText>("text");
}

std::string_view TextAsset::GetText() const {
    return SkipByteOrderMark(m_Bytes);
}

void TextImporter::Build(AssetImport& import) {
    const auto asset = import.Make<TextAsset>(std::move(m_Bytes));
    // The end of a dotted name such as "game.main" is no extension.
    const std::string& name = import.GetFileName();
    if (!FindImporter(name)) asset->SetName(std::string(FileNameOf(name)));
}

bool GivesText(std::string_view fileName) {
    // Two cases count as text: a name that has no importer, and one whose importer is the text
    // importer itself.
    const ImporterFactory importer = FindImporter(fileName);
    return !importer || importer == MakeImporter<TextImporter>;
}

}  // namespace engine
