@shader X_Shader/G_GUI/FrameAnimation
@property float _XCount 4
@property float _YCount 4
@property float _Speed 15
@property float _STime 0

@pass canvas
@fragment
vec4 Fragment() {
    // Cells run left to right, then top to bottom; _STime is the reading of uTime at the first.
    float columns = max(_XCount, 1.0);
    float rows = max(_YCount, 1.0);
    float cell = mod(floor(max(uTime - _STime, 0.0) * _Speed), columns * rows);
    vec2 corner = vec2(mod(cell, columns), rows - 1.0 - floor(cell / columns));
    vec2 uv = (corner + fract(vUv)) / vec2(columns, rows);
    return texture(_MainTex, uv) * vColor;
}
