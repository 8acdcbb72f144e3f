@shader X_Shader/B_Scene/Water
@tag RenderType Transparent
@property color _Color 0.12 0.32 0.42 0.8
@property color _DeepColor 0.03 0.1 0.16 1
@property texture _ReflectionTex black
@property texture _RefractionTex black
@property float _Distortion 0.012
@property float _Reflectivity 0.6
@property float _HFogStart 0
@property float _HFogEnd 0
@property color _HFogColor 1 1 1 0
@property color _XEnvColor 1 1 1 1
@property vector _XPOINT_LIGHT_POS0 0 0 0 0
@property color _XPOINT_LIGHT_COLOR0 0 0 0 0
@keywords WATER_REFLECTIVE WATER_REFRACTIVE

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
// The water of a scene: simple, or with the mirrored scene above it and, when refractive, the
// scene below it, as the water component renders them. Ripples bend both pictures.
vec2 Ripple() {
    vec2 wave = vec2(sin(vWorldPosition.x * 2.7 + uTime * 1.6),
                     cos(vWorldPosition.z * 2.3 + uTime * 1.2));
    return wave * _Distortion;
}

@pass transparent
@fragment
vec4 Fragment() {
    vec3 normal = SceneNormal();
    vec2 screen = gl_FragCoord.xy / uScreenSize + Ripple();
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float fresnel = 0.5 + 0.5 * pow(1.0 - max(dot(normal, toEye), 0.0), 3.0);
    vec3 color = _Color.rgb * SunLight(normal) + PointLight(normal) * 0.5;
    float alpha = _Color.a;
#ifdef WATER_REFRACTIVE
    vec3 below = mix(texture(_RefractionTex, screen).rgb, _DeepColor.rgb, 0.35);
    color = mix(below, color, 0.45);
    alpha = 1.0;
#endif
#ifdef WATER_REFLECTIVE
    color = mix(color, texture(_ReflectionTex, screen).rgb, _Reflectivity * fresnel);
#endif
    color += Specular(normal, 96.0) * uLightColor.rgb * 0.6;
    return vec4(Environment(color), alpha);
}
