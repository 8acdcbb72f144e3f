#include "engine/canvas/font/FontImporter.h"

#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/FontFace.h"
#include "engine/content/AssetImport.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

/// The contents of the built-in file, which only stands for the default font.
constexpr const char* kDefaultFontMark = "the default font";

}  // namespace

void FontImporter::Register() {
    for (const char* extension : {".ttf", ".otf", ".ttc"})
        RegisterImporter<FontImporter>(extension);
    Resources::AddFile(Font::kDefaultFile, kDefaultFontMark);
}

// All faces share one FreeType library, so they are opened here, on the main thread.
void FontImporter::Build(AssetImport& import) {
    if (m_Bytes == kDefaultFontMark) return import.Add(Font::GetDefault());
    import.Make<Font>(std::make_unique<FontFace>(std::move(m_Bytes), &FontFace::GetDefault()));
}

}  // namespace engine
