@shader X_Shader/C_Charactar/Grey
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1

@pass opaque
@fragment
// Stone-grey, yet lit like the rest of the world.
vec4 Fragment() {
    vec4 color = texture(_MainTex, vUv) * vColor * _Color;
    return vec4(Fogged(Lit(vec3(Luminance(color.rgb)))), color.a);
}
