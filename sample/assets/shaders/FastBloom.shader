@shader X_Shader/P_PosEffect/FastBloom
@property vector _Parameter 3 0 0.1 0.9
@property texture _Bloom black
@property vector _GainKneeCompress 2 -0.1 0.35 0

// _Parameter: x the blur step in texels, z the threshold, w the intensity.

// 0: the glow laid onto the picture.
@pass screen
@fragment
vec4 Fragment() { return texture(_MainTex, vUv) + texture(_Bloom, vUv) * _Parameter.w; }

// 1: a quarter of the pixels, keeping what is above the threshold.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    vec2 half_ = 0.5 / vec2(textureSize(_MainTex, 0));
    vec4 c = (texture(_MainTex, vUv + half_) + texture(_MainTex, vUv - half_) +
              texture(_MainTex, vUv + vec2(half_.x, -half_.y)) +
              texture(_MainTex, vUv + vec2(-half_.x, half_.y))) * 0.25;
    return vec4(max(c.rgb - vec3(_Parameter.z), vec3(0.0)), 1.0);
}

// 2 and 3: seven taps along y, then along x.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    float w[4] = float[4](0.2, 0.17, 0.12, 0.08);
    vec4 sum = texture(_MainTex, vUv) * w[0];
    for (int i = 1; i < 4; ++i) {
        vec2 o = vec2(0.0, vStep.y * float(i));
        sum += (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * w[i];
    }
    return sum / 0.94;
}
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    float w[4] = float[4](0.2, 0.17, 0.12, 0.08);
    vec4 sum = texture(_MainTex, vUv) * w[0];
    for (int i = 1; i < 4; ++i) {
        vec2 o = vec2(vStep.x * float(i), 0.0);
        sum += (texture(_MainTex, vUv + o) + texture(_MainTex, vUv - o)) * w[i];
    }
    return sum / 0.94;
}

// 4 and 5: the cheaper set, three taps along y, then along x.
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

// 6: the glow laid on and tone-mapped: gain, knee and compression.
@pass screen
@fragment
vec4 Fragment() {
    vec2 vStep = _Parameter.x / vec2(textureSize(_MainTex, 0));
    vec3 c = texture(_MainTex, vUv).rgb + texture(_Bloom, vUv).rgb * _Parameter.w;
    vec3 g = c * _GainKneeCompress.x + vec3(_GainKneeCompress.y);
    vec3 mapped = g / (vec3(1.0) + g * _GainKneeCompress.z);
    return vec4(clamp(mapped, 0.0, 1.0), 1.0);
}
