@shader X_Shader/P_PosEffect/ColorCorrectionEffect
@property texture _RampTex grey
@property float _Saturation 1

// Each channel is looked up in its row of the ramp; then the grey is mixed back by saturation.
@pass screen
@fragment
vec4 Fragment() {
    vec4 c = texture(_MainTex, vUv);
    vec3 ramped = vec3(texture(_RampTex, vec2(c.r, 0.875)).r, texture(_RampTex, vec2(c.g, 0.625)).g,
                       texture(_RampTex, vec2(c.b, 0.375)).b);
    return vec4(mix(vec3(Luminance(ramped)), ramped, _Saturation), c.a);
}
