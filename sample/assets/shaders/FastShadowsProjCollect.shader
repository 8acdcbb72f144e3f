@shader X_Shader/A_Default/FastShadowsProjCollect
@tag RenderType Opaque
@tag RenderType Transparent

@pass opaque
@fragment
// The casters' silhouettes, drawn from the light over transparent black.
vec4 Fragment() { return vec4(0.0, 0.0, 0.0, 1.0); }
