@shader ZotShader/PostEffect/RadialBlurShader2
@property float _BlurFactor 0.0109
@property vector _BlurCenter 0.5 0.5 0 0
@property texture _BlurTex black
@property float _LerpFactor 0

// Smears the picture along the lines out of the centre, each sample a step further in.
@pass screen
@fragment
vec4 Fragment() {
    vec2 towards = (_BlurCenter.xy - vUv) * _BlurFactor;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) sum += texture(_MainTex, vUv + towards * float(i));
    return sum / 8.0;
}

// Mixes the smeared copy in, the more the further from the centre.
@pass screen
@fragment
vec4 Fragment() {
    float reach = clamp(2.0 * distance(vUv, _BlurCenter.xy), 0.0, 1.0);
    vec4 sharp = texture(_MainTex, vUv);
    return mix(sharp, texture(_BlurTex, vUv), clamp(_LerpFactor * reach, 0.0, 1.0));
}
