#pragma once

#include <memory>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/canvas/font/GlyphAtlas.h"
#include "engine/script/Describable.h"

namespace engine {

class Texture;
class Texture2D;

/// A typeface, with the texture into which its glyphs are drawn as texts need them. Characters
/// that it lacks come from the default font.
class Font : public Asset {
public:
    /// The name under which templates and scripts find the default font.
    static constexpr const char* kDefaultFile = "Arial.ttf";

    static void Describe(TypeBuilder<Font>& type);

    static Ref<Font> GetDefault();

    /// Null stands for the default face.
    explicit Font(std::unique_ptr<FontFace> face);
    ~Font() override;

    FontFace& GetFace() const;
    GlyphAtlas& GetAtlas() { return m_Atlas; }
    /// The atlas with every glyph drawn so far. It stays the same object when the atlas grows.
    Ref<Texture> GetTexture();

    /// Empties the atlases that have turned a glyph away and returns their fonts, whose texts now
    /// need new meshes. `isCrowded` says that emptying alone has proved too little.
    static std::vector<Ref<Font>> MakeRoom(bool isCrowded);

private:
    std::unique_ptr<FontFace> m_Face;
    GlyphAtlas m_Atlas;
    Ref<Texture2D> m_Texture;
};

}  // namespace engine
