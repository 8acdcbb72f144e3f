@shader X_Shader/G_GUI/Emoji
@property float _CellAmount 1
@property float _Speed 0
@property float _MaxUVX 1
@keywords EMOJI_ANIMATION

@pass canvas
@fragment
// The frames of an animated emoji follow its first one to the right, `_CellAmount` of them
// across `_MaxUVX` of the atlas, shown `_Speed` frames a second.
vec4 Fragment() {
    vec2 uv = vUv;
#ifdef EMOJI_ANIMATION
    float cells = max(_CellAmount, 1.0);
    float frame = mod(floor(uTime * _Speed), cells);
    uv.x += frame * _MaxUVX / cells;
#endif
    return texture(_MainTex, uv) * vColor;
}
