@shader X_Shader/B_Scene/t4m_terrain01
@tag RenderType Opaque
@property texture _Control white
@property texture _Splat0 white
@property texture _Splat1 grey
@property texture _Splat2 white
@property texture _Splat3 white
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
// Four ground pictures mixed by the channels of the control picture.
vec3 Splat4() {
    vec4 weights = texture(_Control, vUv);
    vec2 at = vUv * _Tiling;
    vec3 mixed = texture(_Splat0, at).rgb * weights.r + texture(_Splat1, at).rgb * weights.g +
                 texture(_Splat2, at).rgb * weights.b + texture(_Splat3, at).rgb * weights.a;
    return mixed / max(dot(weights, vec4(1.0)), 1e-4);
}

@detail 300
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec3 albedo = Splat4();
    vec3 color = albedo * (SunLight(normal) + PointLight(normal));
    color += Specular(normal, _Gloss) * _SpecColor.rgb;
    return vec4(Environment(color), 1.0);
}

@detail 200
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec4 weights = texture(_Control, vUv);
    vec2 at = vUv * _Tiling;
    float share = weights.g / max(weights.r + weights.g, 1e-4);
    vec3 albedo = mix(texture(_Splat0, at).rgb, texture(_Splat1, at).rgb, share);
    return vec4(Environment(albedo * (SunLight(normal) + PointLight(normal))), 1.0);
}

@detail 100
@pass opaque
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec3 albedo = texture(_Control, vUv).rgb * 0.5 + 0.25;
    return vec4(Environment(albedo * SunLight(normal)), 1.0);
}
