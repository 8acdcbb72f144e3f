#pragma once

#include "engine/content/Importer.h"
#include "engine/render/picture/Picture.h"

namespace engine {

/// Makes a texture, a sprite over all of it, and the sprites that the file's settings cut out.
class PictureImporter final : public Importer {
public:
    void Decode(AssetFile file) override;
    void Build(AssetImport& import) override;

private:
    Picture m_Picture;
    Json m_Settings;
};

}  // namespace engine
