@shader X_Shader/P_PosEffect/Distort
@property texture _NoiseTex grey
@property float _DistortTimeFactor 0.15
@property float _DistortStrength 0.01

// Moves each pixel by the noise, read where the drifting time puts it.
@pass screen
@fragment
vec4 Fragment() {
    vec2 drift = vec2(uTime * _DistortTimeFactor);
    // The noise tiles, whatever its texture's wrap mode.
    vec2 noise = texture(_NoiseTex, fract(vUv + drift)).rg * 2.0 - 1.0;
    return texture(_MainTex, vUv + noise * _DistortStrength);
}
