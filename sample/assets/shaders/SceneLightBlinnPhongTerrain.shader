@shader X_Shader/B_Scene/Light BlinnPhong Terrain
@tag RenderType Opaque
@property texture _Splat0 white
@property texture _Splat1 grey
@property float _Tiling 4
@property color _SpecColor 0.5 0.5 0.5 1
@property float _Gloss 24
@property float _HFogStart 0
@property float _HFogEnd 0
@property color _HFogColor 1 1 1 0
@property color _XEnvColor 1 1 1 1
@property vector _XPOINT_LIGHT_POS0 0 0 0 0
@property color _XPOINT_LIGHT_COLOR0 0 0 0 0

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

@detail 300
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec2 at = vUv * _Tiling;
    vec3 albedo = mix(texture(_Splat0, at).rgb, texture(_Splat1, at).rgb, vColor.r);
    vec3 color = albedo * (SunLight(normal) + PointLight(normal));
    color += Specular(normal, _Gloss) * _SpecColor.rgb;
    return vec4(Environment(color), 1.0);
}

@detail 200
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec2 at = vUv * _Tiling;
    vec3 albedo = mix(texture(_Splat0, at).rgb, texture(_Splat1, at).rgb, vColor.r);
    return vec4(Environment(albedo * (SunLight(normal) + PointLight(normal))), 1.0);
}

@detail 100
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec2 at = vUv * _Tiling;
    vec3 albedo = mix(texture(_Splat0, at).rgb, texture(_Splat1, at).rgb, vColor.r);
    return vec4(Environment(albedo * SunLight(normal)), 1.0);
}
