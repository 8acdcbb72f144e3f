@shader Hidden/LensFlareCreate

// Ghosts of the bright parts mirrored through the centre, fainter and bluer the further out.
@pass screen
@fragment
vec4 Fragment() {
    vec2 mirrored = vec2(1.0) - vUv;
    vec3 near = texture(_MainTex, mix(vec2(0.5), mirrored, 0.5)).rgb;
    vec3 far = texture(_MainTex, mirrored).rgb * vec3(0.6, 0.7, 1.0);
    return vec4((near + far) * 0.5, 1.0);
}
