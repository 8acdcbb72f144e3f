@shader Default/Texture

@pass canvas
@fragment
vec4 Fragment() {
    return BaseColor();
}
