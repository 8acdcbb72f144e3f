@shader X_Shader/D_Effect/GhostEye
@tag RenderType Transparent
@property texture _MainTex white
@property color _Color 0.35 0.8 1 1

@pass transparent
@fragment
// A see-through body that glows at its outline.
vec4 Fragment() {
    float rim = 1.0 - max(dot(normalize(vNormal), normalize(uCameraPosition - vWorldPosition)), 0.0);
    float shade = Luminance(texture(_MainTex, vUv).rgb);
    vec3 color = _Color.rgb * (0.3 + 0.4 * shade + 1.2 * rim * rim);
    return vec4(color, clamp(0.25 + 0.75 * rim, 0.0, 1.0));
}
