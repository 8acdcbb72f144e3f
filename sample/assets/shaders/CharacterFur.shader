@shader X_Shader/C_Charactar/Fur/FurUnlit
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1

@pass opaque
@fragment
// Unlit fur for devices that afford it; elsewhere the matcap substitute takes its place.
vec4 Fragment() {
    vec4 color = texture(_MainTex, vUv) * vColor * _Color;
    return vec4(Fogged(color.rgb), 1.0);
}
