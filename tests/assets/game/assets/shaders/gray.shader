@shader X_Shader/G_GUI/Gray

@pass canvas
@fragment
vec4 Fragment() {
    return BaseColor();
}
