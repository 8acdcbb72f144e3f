@shader X_Shader/A_Default/FastShadowsProj
@property texture _ShadowTex clear
@property float _Strength 0.6

@pass transparent
@fragment
// Darkens the receivers where the silhouettes lie, fading towards the picture's edges and the
// far end of the projector's depth.
vec4 Fragment() {
    vec3 at = Projected();
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) discard;
    vec2 edge = min(at.xy, 1.0 - at.xy);
    float fade = clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
    float shadow = texture(_ShadowTex, at.xy).a * fade * clamp(_Strength, 0.0, 1.0);
    return vec4(0.0, 0.0, 0.0, shadow);
}
