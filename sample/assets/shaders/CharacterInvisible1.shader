@shader X_Shader/Characters/CharacterInvisible1
@tag RenderType Transparent
@property texture _MainTex white
@property float _YRimPower 6.22

@pass transparent
@fragment
// Nearly gone: only a thin bright outline, brighter towards the head, gives the body away.
vec4 Fragment() {
    float facing = max(dot(normalize(vNormal), normalize(uCameraPosition - vWorldPosition)), 0.0);
    float rim = pow(1.0 - facing, max(_YRimPower * 0.5, 0.5));
    vec3 color = vec3(0.75, 0.9, 1.0) * (0.4 + 0.8 * rim);
    return vec4(color, clamp(rim * 0.9, 0.0, 0.9));
}
