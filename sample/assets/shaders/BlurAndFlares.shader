@shader Hidden/BlurAndFlares
@property vector _Offsets 0 0 0 0

// Five taps along _Offsets.xy.
@pass screen
@fragment
vec4 Fragment() {
    vec3 sum = texture(_MainTex, vUv).rgb * 0.4;
    for (float i = 1.0; i <= 2.0; i += 1.0) {
        sum += (texture(_MainTex, vUv + i * _Offsets.xy).rgb +
                texture(_MainTex, vUv - i * _Offsets.xy).rgb) * (0.4 - 0.1 * i);
    }
    return vec4(sum, 1.0);
}
