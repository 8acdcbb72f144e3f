@shader X_Shader/Characters/CharacterInvisible3
@tag RenderType Transparent
@property texture _MainTex white
@property color _RimColor 0.3 0.7 1 1
@property color _InnerColor 0.1 0.2 0.5 1
@property float _InnerColorPower 0
@property float _RimPower 3
@property float _AlphaPower 4.1
@property float _AllPower 2.6
@property float _InnerAlphaBase 0.38

@pass transparent
@fragment
// A spirit: an inner glow that fades to nothing, and a rim that stays.
vec4 Fragment() {
    float facing = max(dot(normalize(vNormal), normalize(uCameraPosition - vWorldPosition)), 0.0);
    float rim = 1.0 - facing;
    float shade = Luminance(texture(_MainTex, vUv).rgb * vColor.rgb);
    vec3 inner = _InnerColor.rgb * (1.0 + _InnerColorPower) * (0.5 + 0.5 * shade);
    vec3 color = (inner + _RimColor.rgb * pow(rim, max(_RimPower, 0.01))) * _AllPower * 0.5;
    float alpha = _InnerAlphaBase + pow(rim, max(_AlphaPower * 0.5, 0.01));
    return vec4(color, clamp(alpha, 0.0, 1.0));
}
