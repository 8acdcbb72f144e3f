/*
 * Registers the rendering types, their enums and the file importers, so that they can be found by
 * script name or file extension. RegisterRenderTypes is the entry point: it first has the content
 * and device types registered, then opens the module "render" and goes on only if the registry
 * accepts it. Enums come next, then the classes, with each base ahead of the types derived from
 * it, and the importers last. The script names are string literals, tied to the C++ names by
 * nothing but the pairs written here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/device/DeviceTypes.h"
#include "engine/render/BloomPlus.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture3D.h"
#include "engine/render/Water.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/components/Renderer.h"
#include "engine/render/components/SkinnedMeshRenderer.h"
#include "engine/render/components/SpriteMask.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/import/MaterialImporter.h"
#include "engine/render/import/MeshImporter.h"
#include "engine/render/import/PictureImporter.h"
#include "engine/render/import/ShaderImporter.h"
#include "engine/script/TypeRegistry.h"

namespace engine {
namespace {

// Each pair ties the name that scripts see to an enumerator. Neither is derived from the other, so
// renaming an enumerator leaves its script name as it was, and a new enumerator has no script name
// until a pair is added for it.
void RegisterEnums(TypeRegistry& types) {
    // The choice also decides how Texture2D stores its pixels: four bytes each for Rgba, and the
    // alpha byte alone for Alpha.
    types.AddEnum<TextureFormat>("Engine.TextureFormat",
                                 {{"Rgba", TextureFormat::Rgba}, {"Alpha", TextureFormat::Alpha}});
    // A name in this list does not promise that the device can draw into the format;
    // RenderTexture::SupportsFormat answers that.
    types.AddEnum<RenderTextureFormat>("Engine.RenderTextureFormat",
                                       {{"ARGB32", RenderTextureFormat::ARGB32},
                                        {"ARGB4444", RenderTextureFormat::ARGB4444},
                                        {"RGB565", RenderTextureFormat::RGB565},
                                        {"ARGBHalf", RenderTextureFormat::ARGBHalf}});
    types.AddEnum<TextureFilter>("Engine.TextureFilter", {{"Nearest", TextureFilter::Nearest},
                                                          {"Linear", TextureFilter::Linear}});
    types.AddEnum<TextureWrap>("Engine.TextureWrap", {{"Clamp", TextureWrap::Clamp},
                                                      {"Repeat", TextureWrap::Repeat},
                                                      {"Mirror", TextureWrap::Mirror}});
    types.AddEnum<ClearMode>("Engine.ClearMode", {{"Color", ClearMode::Color},
                                                  {"Depth", ClearMode::Depth},
                                                  {"Nothing", ClearMode::Nothing}});
    types.AddEnum<LightShadows>(
        "Engine.LightShadows",
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    types.AddEnum<WaterDetail>(
        "Engine.WaterDetail",
        {{"Low", WaterDetail::Low}, {"Medium", WaterDetail::Medium}, {"High", WaterDetail::High}});
    types.AddEnum<WaterMode>("Engine.WaterMode", {{"Simple", WaterMode::Simple},
                                                  {"Reflective", WaterMode::Reflective},
                                                  {"Refractive", WaterMode::Refractive}});
    types.AddEnum<ShadowQuality>("Engine.ShadowQuality", {{"Disable", ShadowQuality::Disable},
                                                          {"HardOnly", ShadowQuality::HardOnly},
                                                          {"All", ShadowQuality::All}});
    types.AddEnum<ShadowResolution>("Engine.ShadowResolution",
                                    {{"Low", ShadowResolution::Low},
                                     {"Medium", ShadowResolution::Medium},
                                     {"High", ShadowResolution::High},
                                     {"VeryHigh", ShadowResolution::VeryHigh}});
    types.AddEnum<MaskInteraction>("Engine.MaskInteraction",
                                   {{"None", MaskInteraction::None},
                                    {"VisibleInside", MaskInteraction::VisibleInside},
                                    {"VisibleOutside", MaskInteraction::VisibleOutside}});
}

// Importers are tied to a file extension, written with its dot. They do not go through the
// TypeRegistry, which is why this takes no argument.
void RegisterImporters() {
    // One importer serves all three extensions, so the two spellings of JPEG are handled alike.
    // Another picture extension would be one more entry in this list.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        RegisterImporter<PictureImporter>(extension);
    }
    RegisterImporter<ShaderImporter>(".shader");
    RegisterImporter<MaterialImporter>(".mat");
    RegisterImporter<MeshImporter>(".mesh");
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
    // These two run before the check below, so they are called even when that check ends the
    // function, and must therefore bear being repeated.
    RegisterContentTypes(types);
    RegisterDeviceTypes(types);
    // When the registry answers false, the function ends before it adds anything of its own, so
    // neither the types nor the importers below are registered by such a call.
    if (!types.BeginModule("render")) return;
    RegisterEnums(types);
    // Texture stands ahead of Texture2D, RenderTexture and Texture3D, which name it as their base;
    // a new type likewise belongs below its base. Asset and Component serve as bases too, but are
    // not added in this function.
    types.Add<Texture, Asset>("Engine.Texture");
    types.Add<Texture2D, Texture>("Engine.Texture2D");
    types.Add<RenderTexture, Texture>("Engine.RenderTexture");
    // A type added with a single template argument is given no base. Besides this descriptor, that
    // holds for Lighting, QualitySettings, Fog and Graphics.
    types.Add<RenderTextureDescriptor>("Engine.RenderTextureDescriptor");
    types.Add<Texture3D, Texture>("Engine.Texture3D");
    types.Add<Sprite, Asset>("Engine.Sprite");
    types.Add<Mesh, Asset>("Engine.Mesh");
    types.Add<Shader, Asset>("Engine.Shader");
    types.Add<Material, Asset>("Engine.Material");
    types.Add<Camera, Component>("Engine.Camera");
    types.Add<ImageEffect, Component>("Engine.ImageEffect");
    types.Add<BloomPlus, ImageEffect>("Engine.BloomPlus");
    // The mesh, sprite and skinned mesh renderers below name this as their base, as BloomPlus
    // above names ImageEffect.
    types.Add<Renderer, Component>("Engine.Renderer");
    types.Add<MeshRenderer, Renderer>("Engine.MeshRenderer");
    types.Add<SpriteRenderer, Renderer>("Engine.SpriteRenderer");
    types.Add<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer");
    types.Add<Light, Component>("Engine.Light");
    types.Add<Projector, Component>("Engine.Projector");
    types.Add<Water, Component>("Engine.Water");
    types.Add<Lighting>("Engine.Lighting");
    types.Add<QualitySettings>("Engine.QualitySettings");
    types.Add<SceneLighting, Component>("Engine.SceneLighting");
    types.Add<SpriteMask, Component>("Engine.SpriteMask");
    types.Add<Fog>("Engine.Fog");
    types.Add<Graphics>("Engine.Graphics");
    RegisterImporters();
}

}  // namespace engine
