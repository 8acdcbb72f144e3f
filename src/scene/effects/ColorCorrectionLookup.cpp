/*
 * Recolours the picture through a 3D table, built either from a 2D strip or as an identity that
 * leaves colours alone. Apply rebuilds the table when the strip's instance ID differs from the
 * last converted one, falls back to the identity when no table exists, and then draws. The
 * material goes with OnDisable, while the table lasts until OnDestroy, so re-enabling need not
 * convert the same strip again. Without 3D textures or a material, the picture is copied through.
 */
#include "scene/effects/ColorCorrectionLookup.h"

#include <cmath>

#include "core/XLogger.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XImageEffects {
namespace {

constexpr int kIdentitySide = 16;

bool HasTextures3D() {
    return engine::Device::Get().graphicsDeviceType != engine::GraphicsDeviceType::OpenGLES2;
}

// Each texel holds its own normalised position as its colour: index 0 gives 0 and index 15 gives
// 15 / 15 = 1, so a lookup returns its input.
engine::Ref<engine::Texture3D> MakeIdentity() {
    auto table = engine::MakeAsset<engine::Texture3D>(kIdentitySide, kIdentitySide, kIdentitySide);
    constexpr float kLast = kIdentitySide - 1;
    for (int k = 0; k < kIdentitySide; ++k) {
        for (int j = 0; j < kIdentitySide; ++j) {
            for (int i = 0; i < kIdentitySide; ++i) {
                table->SetPixel(i, j, k,
                                {static_cast<float>(i) / kLast, static_cast<float>(j) / kLast,
                                 static_cast<float>(k) / kLast, 1});
            }
        }
    }
    return table;
}

}  // namespace

void ColorCorrectionLookup::Describe(engine::TypeBuilder<ColorCorrectionLookup>& type) {
    type.StoredField<&ColorCorrectionLookup::shader>("shader")
        .Field<&ColorCorrectionLookup::converted3DLut>("converted3DLut")
        .StoredField<&ColorCorrectionLookup::clutTex>("clutTex")
        .Field<&ColorCorrectionLookup::oldInstanceId>("oldInstanceId")
        .Method<&ColorCorrectionLookup::Convert>("Convert(temp2DTex)");
}

void ColorCorrectionLookup::OnStart() {
    CheckResources();
}

bool ColorCorrectionLookup::CheckResources() {
    if (!HasTextures3D()) {
        SetEnabled(false);
        return false;
    }
    return !!CheckShaderAndCreateMaterial(shader, m_Material);
}

void ColorCorrectionLookup::OnDisable() {
    engine::DestroyNow(m_Material);
    m_Material = nullptr;
}

void ColorCorrectionLookup::OnDestroy() {
    engine::DestroyNow(converted3DLut);
    converted3DLut = nullptr;
}

// Takes ownership of the table, which must be non-null and a new one, since the current table is
// destroyed first.
void ColorCorrectionLookup::SetTable(engine::Ref<engine::Texture3D> table) {
    engine::DestroyNow(converted3DLut);
    converted3DLut = std::move(table);
    converted3DLut->SetWrap(engine::TextureWrap::Clamp);
}

void ColorCorrectionLookup::Convert(const engine::Ref<engine::Texture2D>& strip) {
    if (!strip) {
        XLogger::ERROR(
            "Couldn't color correct with 3D LUT texture. Image Effect will be disabled.");
        return;
    }
    const int dim = strip->GetHeight();
    // A strip lays dim slices of dim by dim texels side by side, so its width is the square of its
    // height: 256 by 16 gives side 16 and passes, 256 by 32 is refused and the current table
    // stays.
    const int side = static_cast<int>(std::floor(std::sqrt(static_cast<float>(strip->GetWidth()))));
    if (dim != side || dim < 1 || dim > engine::Texture3D::kMaxSide) {
        XLogger::WARNING("The given 2D texture " + strip->GetName() +
                         " cannot be used as a 3D LUT.");
        return;
    }
    auto table = engine::MakeAsset<engine::Texture3D>(dim, dim, dim);
    // For dim 16, table texel (3, 0, 2) comes from strip column 2 * 16 + 3 = 35 and row 16 - 0 - 1
    // = 15.
    for (int k = 0; k < dim; ++k) {
        for (int j = 0; j < dim; ++j) {
            // Strip rows count from the bottom, the table's green from the top of a slice.
            for (int i = 0; i < dim; ++i)
                table->SetPixel(i, j, k, strip->GetPixel(k * dim + i, dim - j - 1));
        }
    }
    SetTable(std::move(table));
    // Remembered so that Apply converts the same strip once, not on every draw.
    oldInstanceId = strip->GetInstanceID();
}

void ColorCorrectionLookup::Apply(const engine::Ref<engine::RenderTexture>& source,
                                  const engine::Ref<engine::RenderTexture>& target) {
    if (!CheckResources()) return engine::Graphics::Blit(source, target);
    if (clutTex && clutTex->GetInstanceID() != oldInstanceId) Convert(clutTex);
    if (!converted3DLut) SetTable(MakeIdentity());
    const float size = static_cast<float>(converted3DLut->GetWidth());
    // Applied as colour * scale + offset, the two values keep lookups between the centres of the
    // outer texels: for size 16, 0 maps to 0.03125 and 1 to 0.9375 + 0.03125 = 0.96875.
    m_Material->SetFloat("_Scale", (size - 1) / size);
    m_Material->SetFloat("_Offset", 1 / (2 * size));
    m_Material->SetTexture("_ClutTex", converted3DLut);
    // Colours are kept in gamma space throughout, so the linear pass is never the one.
    engine::Graphics::Blit(source, target, m_Material, 0);
}

}  // namespace xgame::XImageEffects
