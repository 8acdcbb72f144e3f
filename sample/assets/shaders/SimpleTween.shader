@shader X_Shader/G_GUI/SimpleTween
@property float _SpeedMove 0
@property float _SpeedFade 0
@property float _ArangeX 0
@property float _ArangeY 0

@pass canvas
@vertex
// Every element of the group sways across its range, and breathes in and out, in step.
void Vertex() {
    float sway = sin(uTime * _SpeedMove);
    Place(aPosition + vec3(_ArangeX, _ArangeY, 0.0) * sway);
    vColor.a *= 0.5 + 0.5 * cos(uTime * _SpeedFade);
}
@fragment
vec4 Fragment() {
    return BaseColor();
}
