@shader Custom/SimpleBlurEffect
@property float _BlurRadius 1

// A 3 by 3 box, `_BlurRadius` texels apart.
@pass screen
@fragment
vec4 Fragment() {
    vec2 texel = _BlurRadius / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) sum += texture(_MainTex, vUv + vec2(float(x), float(y)) * texel);
    }
    return sum / 9.0;
}
