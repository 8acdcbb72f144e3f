@shader X_Shader/G_GUI/PageTurn
@property texture _MainTex white
@property color _Color 1 1 1 1
@property float _Angle 0
@property float _Warp 0

@pass transparent
@cull off
@vertex
// The page turns about its left edge, x = 0, showing its back once over; with _Warp its far side
// lags, so the paper bends.
void Vertex() {
    float turn = radians(_Angle);
    float lag = _Warp * 0.1 * sin(turn) * aPosition.x;
    float angle = turn - lag;
    vec3 position = vec3(aPosition.x * cos(angle), aPosition.y, -aPosition.x * sin(angle));
    vUv = aUv;
    Place(position);
}
@fragment
vec4 Fragment() {
    return texture(_MainTex, vUv) * _Color;
}
