@shader X_Shader/G_GUI/GaussianBlur

@pass canvas
@fragment
// A 5 by 5 binomial kernel, two texels apart, so that what lies behind a dialog reads as dim.
vec4 Fragment() {
    vec2 texel = 2.0 / vec2(textureSize(_MainTex, 0));
    float weights[5] = float[5](1.0, 4.0, 6.0, 4.0, 1.0);
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            vec2 offset = vec2(float(x - 2), float(y - 2)) * texel;
            sum += texture(_MainTex, vUv + offset) * weights[x] * weights[y];
        }
    }
    return sum / 256.0 * vColor;
}
