@shader Hidden/BrightPassFilter2
@property float _Threshold 0.5

// Keeps what is brighter than the threshold, stretched back to the full range.
@pass screen
@fragment
vec4 Fragment() {
    vec3 c = texture(_MainTex, vUv).rgb;
    return vec4(max(c - vec3(_Threshold), vec3(0.0)) / max(1.0 - _Threshold, 0.001), 1.0);
}
