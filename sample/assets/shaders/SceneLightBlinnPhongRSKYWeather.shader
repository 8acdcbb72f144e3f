@shader X_Shader/B_Scene/Light BlinnPhong RSKY Weather
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1
@property color _SpecColor 0.5 0.5 0.5 1
@property float _Gloss 24
@property color _SkyColor 0.55 0.7 0.9 1
@property float _SkyReflect 0.35
@property float _HFogStart 0
@property float _HFogEnd 0
@property color _HFogColor 1 1 1 0
@property color _XEnvColor 1 1 1 1
@property vector _XPOINT_LIGHT_POS0 0 0 0 0
@property color _XPOINT_LIGHT_COLOR0 0 0 0 0
@property float X_GLOBAL_XWEATHER_FADE 0
@property color _SnowColor 0.95 0.97 1 1
@keywords _WEATHER_SNOW _WEATHER_WETNESS

// The scene's environment, set each frame as global values: the height fog, thickest at and
// below _HFogStart and gone from _HFogEnd up, the environment colour, and one point light whose
// w is its reach.
vec3 SceneNormal() { return normalize(vNormal); }
vec3 SunLight(vec3 normal) {
    return uAmbientColor.rgb + uLightColor.rgb * max(dot(normal, -uLightDirection), 0.0);
}
vec3 PointLight(vec3 normal) {
    vec3 toLight = _XPOINT_LIGHT_POS0.xyz - vWorldPosition;
    float reach = max(_XPOINT_LIGHT_POS0.w, 1e-4);
    float falloff = clamp(1.0 - length(toLight) / reach, 0.0, 1.0);
    float facing = max(dot(normal, normalize(toLight + vec3(0.0, 1e-5, 0.0))), 0.0);
    float lit = falloff * falloff * facing * step(1e-4, _XPOINT_LIGHT_POS0.w);
    return _XPOINT_LIGHT_COLOR0.rgb * lit;
}
float Specular(vec3 normal, float power) {
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toEye - uLightDirection);
    return pow(max(dot(normal, halfway), 0.0), power) * step(0.0, dot(normal, -uLightDirection));
}
vec3 Environment(vec3 color) {
    float band = max(_HFogEnd - _HFogStart, 1e-4);
    float fog = clamp((_HFogEnd - vWorldPosition.y) / band, 0.0, 1.0) * _HFogColor.a;
    return mix(color * _XEnvColor.rgb, _HFogColor.rgb, fog);
}
// Snow settles on what faces up; rain darkens and polishes. X_GLOBAL_XWEATHER_FADE says how much
// of the weather shows.
float Wetness() {
#ifdef _WEATHER_WETNESS
    return X_GLOBAL_XWEATHER_FADE;
#else
    return 0.0;
#endif
}
vec3 Weathered(vec3 albedo, vec3 normal) {
#ifdef _WEATHER_SNOW
    float cover = smoothstep(0.2, 0.7, normal.y) * X_GLOBAL_XWEATHER_FADE;
    albedo = mix(albedo, _SnowColor.rgb, cover);
#endif
    return albedo * (1.0 - 0.45 * Wetness());
}
// The sky seen in a surface at a grazing angle.
vec3 SkyReflection(vec3 normal) {
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float fresnel = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0);
    return _SkyColor.rgb * (_SkyReflect * (0.25 + 0.75 * fresnel));
}

@detail 300
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec3 albedo = (texture(_MainTex, vUv) * vColor * _Color).rgb;
    albedo = Weathered(albedo, normal);
    vec3 color = albedo * (SunLight(normal) + PointLight(normal));
    color += Specular(normal, _Gloss) * _SpecColor.rgb
                 * (1.0 + 2.0 * Wetness());
    color += SkyReflection(normal) * (1.0 + Wetness());
    return vec4(Environment(color), 1.0);
}

@detail 200
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec3 albedo = (texture(_MainTex, vUv) * vColor * _Color).rgb;
    albedo = Weathered(albedo, normal);
    return vec4(Environment(albedo * (SunLight(normal) + PointLight(normal))), 1.0);
}

@detail 100
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec3 albedo = (texture(_MainTex, vUv) * vColor * _Color).rgb;
    albedo = Weathered(albedo, normal);
    return vec4(Environment(albedo * SunLight(normal)), 1.0);
}
