/*
 * Turns an encoded picture and its settings into a texture, one sprite over the whole of it, and a
 * named sprite for each entry under "sprites". Decode must run before Build, as it fills the
 * picture and settings that Build uses. Build then applies the texture settings, and passes other
 * keys to the settings of the whole sprite.
 */
#include "engine/render/import/PictureImporter.h"

#include <stdexcept>
#include <utility>

#include "engine/content/AssetImport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/import/ReadValue.h"

namespace engine {
namespace {

// Collects the settings of one sprite, for the whole picture and for its parts alike. Members that
// no key sets keep the values they started with.
struct SpriteSettings {
    Rect rect;
    Vector2 pivot = Sprite::kCenter;
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    Vector4 border;

    void Read(const std::string& key, const Json& value) {
        if (key == "rect") {
            rect = ReadValue<Rect>(value);
        } else if (key == "pivot") {
            pivot = ReadValue<Vector2>(value);
        } else if (key == "pixelsPerUnit") {
            pixelsPerUnit = ReadValue<float>(value);
        } else if (key == "border") {
            border = ReadValue<Vector4>(value);
        } else {
            throw std::invalid_argument("unknown setting");
        }
    }

    Ref<Sprite> Make(const Ref<Texture>& texture) const {
        return MakeAsset<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
    }
};

void AddParts(AssetImport& import, const Json& parts, const Ref<Texture>& texture,
              float pixelsPerUnit) {
    Mistakes& mistakes = import.GetMistakes();
    mistakes.ForEachMember(parts, [&](const std::string& name, const Json& settings) {
        // A part inherits only the scale from the whole sprite; its pivot and border start from
        // the defaults.
        SpriteSettings part{.pixelsPerUnit = pixelsPerUnit};
        mistakes.ForEachMember(
            settings, [&](const std::string& key, const Json& value) { part.Read(key, value); });
        import.Add(part.Make(texture), name);
    });
}

}  // namespace

void PictureImporter::Decode(AssetFile file) {
    m_Picture = DecodePicture(file.bytes);
    // A file without settings gets an empty object, so that Build can walk it like any other.
    m_Settings = file.settings.IsNull() ? Json::Object() : std::move(file.settings);
}

void PictureImporter::Build(AssetImport& import) {
    // The pixels are moved out, so a second Build would need another Decode.
    const auto texture = import.Make<Texture2D>(std::move(m_Picture));
    // This comes before the settings are walked, so that "readable" can override it.
    texture->SetReadable(false);
    SpriteSettings whole{.rect = {{}, texture->GetSize()}};
    import.GetMistakes().ForEachMember(m_Settings, [&](const std::string& key, const Json& value) {
        if (key == "filter") return texture->SetFilter(ReadValue<TextureFilter>(value));
        if (key == "wrap") return texture->SetWrap(ReadValue<TextureWrap>(value));
        if (key == "mipmaps") return texture->SetMipmaps(value.AsBool());
        if (key == "readable") return texture->SetReadable(value.AsBool());
        if (key != "sprites") whole.Read(key, value);
    });
    import.Add(whole.Make(texture));
    // Parts wait until the walk is over, so a "pixelsPerUnit" of 50 reaches them even when it is
    // listed after "sprites".
    if (const Json* parts = m_Settings.Find("sprites")) {
        import.GetMistakes().At("sprites",
                                [&] { AddParts(import, *parts, texture, whole.pixelsPerUnit); });
    }
}

}  // namespace engine
