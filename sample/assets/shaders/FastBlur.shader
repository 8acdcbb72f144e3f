@shader X_Shader/P_PosEffect/FastBlur
@property vector _Parameter 1 -1 0 0

// _Parameter.x: the spread in texels of the texture drawn from.

// 0: shrinks, four taps half a step around each pixel.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    vec2 h = vStep * 0.5;
    return (texture(_MainTex, vUv + h) + texture(_MainTex, vUv - h) +
            texture(_MainTex, vUv + vec2(h.x, -h.y)) + texture(_MainTex, vUv + vec2(-h.x, h.y))) * 0.25;
}

// 1 and 2: seven Gaussian taps along y, then along x.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    float w[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, vUv) * w[0];
    for (int i = 1; i < 4; ++i) {
        vec2 o = vec2(0.0, vStep.y * float(i));
        sum += (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * w[i];
    }
    return sum;
}
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    float w[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, vUv) * w[0];
    for (int i = 1; i < 4; ++i) {
        vec2 o = vec2(vStep.x * float(i), 0.0);
        sum += (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * w[i];
    }
    return sum;
}

// 3 and 4: the cheaper set, three taps along y, then along x.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    vec2 o = vec2(0.0, vStep.y);
    return texture(_MainTex, vUv) * 0.5 + (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * 0.25;
}
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    vec2 o = vec2(vStep.x, 0.0);
    return texture(_MainTex, vUv) * 0.5 + (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * 0.25;
}
