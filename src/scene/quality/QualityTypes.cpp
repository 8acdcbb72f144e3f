/*
 * Registers the quality components of the scene, together with their nested enumerations, in the
 * type registry it is given. Each component is added with `Component` as its base and with its
 * name as a text.
 */
#include "scene/quality/QualityTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/quality/CameraDynamicResolution.h"
#include "scene/quality/CameraRendererAmbient.h"
#include "scene/quality/ScenneQualityActive.h"
#include "scene/quality/WaterQuality.h"
#include "scene/quality/XEnvironmentSetting.h"
#include "scene/quality/XSceneEffectLOD.h"
#include "scene/quality/XSceneEffectLODGrop.h"
#include "scene/quality/XSceneMatQuality.h"
#include "scene/quality/XSceneObjQuality.h"

namespace xgame {

void RegisterQualityTypes(engine::TypeRegistry& types) {
    using engine::Component;
    using Environment = XEnvironmentSetting;
    // The registered name is a separate text from the C++ type, so renaming the class alone leaves
    // the registered name as it was.
    types.Add<XSceneMatQuality, Component>("XSceneMatQuality");
    // A nested enumeration is registered under its owner's name and a dot, with the table of names
    // that the owner declares.
    types.AddEnum<XSceneMatQuality::MaterialQuality>("XSceneMatQuality.MaterialQuality",
                                                     XSceneMatQuality::kMaterialQualityNames);
    types.Add<XSceneObjQuality, Component>("XSceneObjQuality");
    types.Add<ScenneQualityActive, Component>("ScenneQualityActive");
    types.Add<XSceneEffectLOD, Component>("XSceneEffectLOD");
    types.Add<XSceneEffectLODGrop, Component>("XSceneEffectLODGrop");
    // The alias only shortens the C++ side; the registered name stays the full one.
    types.Add<Environment, Component>("XEnvironmentSetting");
    types.AddEnum<Environment::WeatherType>("XEnvironmentSetting.WeatherType",
                                            Environment::kWeatherTypeNames);
    types.AddEnum<Environment::MaterialQuality>("XEnvironmentSetting.MaterialQuality",
                                                Environment::kMaterialQualityNames);
    types.Add<WaterQuality, Component>("WaterQuality");
    types.Add<CameraRendererAmbient, Component>("CameraRendererAmbient");
    types.Add<CameraDynamicResolution, Component>("CameraDynamicResolution");
}

}  // namespace xgame
