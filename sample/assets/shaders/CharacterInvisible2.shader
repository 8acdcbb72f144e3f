@shader X_Shader/Characters/CharacterInvisible2
@tag RenderType Transparent
@property texture _MainTex white
@property color _Color 1 1 1 0.5

@pass transparent
@fragment
// The body as tinted glass: its own colours, washed in the tint, as see-through as the tint says.
vec4 Fragment() {
    float facing = max(dot(normalize(vNormal), normalize(uCameraPosition - vWorldPosition)), 0.0);
    vec3 albedo = (texture(_MainTex, vUv) * vColor).rgb;
    vec3 color = mix(albedo, _Color.rgb, 0.6) * (0.6 + 0.6 * (1.0 - facing));
    return vec4(color, _Color.a * (0.45 + 0.55 * (1.0 - facing)));
}
