@shader Hidden/BlendForBloom
@property texture _ColorBuffer black
@property texture _FlareTex black
@property float _Intensity 0.5
@property float _FlareIntensity 0.25

// Screens the glow, and the flares, over the camera's picture.
@pass screen
@fragment
vec4 Fragment() {
    vec3 glow = texture(_MainTex, vUv).rgb * _Intensity + texture(_FlareTex, vUv).rgb * _FlareIntensity;
    vec3 scene = texture(_ColorBuffer, vUv).rgb;
    return vec4(vec3(1.0) - (vec3(1.0) - scene) * (vec3(1.0) - min(glow, vec3(1.0))), 1.0);
}
