@shader X_Shader/G_GUI/GuideMask
@property float _MaskType 0
@property float _ScreenWidth 0
@property vector _Origin 0 0 0 0

// The tutorial's dimming layer with a hole over the control it points at. _Origin is in the
// pixels of a screen _ScreenWidth wide, from the bottom left: type 1 is a circle at (x, y) of
// radius z, type 2 a rectangle at (x, y) of half size (z, w). Type 0 dims everything.
@pass canvas
@fragment
vec4 Fragment() {
    vec4 color = BaseColor();
    float scale = _ScreenWidth > 0.0 ? uScreenSize.x / _ScreenWidth : 1.0;
    vec2 offset = gl_FragCoord.xy - _Origin.xy * scale;
    float edge = 2.0;
    float outside = 1.0;
    if (_MaskType > 0.5 && _MaskType < 1.5) {
        float radius = _Origin.z * scale;
        outside = smoothstep(radius - edge, radius, length(offset));
    } else if (_MaskType > 1.5) {
        vec2 beyond = abs(offset) - _Origin.zw * scale;
        outside = smoothstep(-edge, 0.0, max(beyond.x, beyond.y));
    }
    return vec4(color.rgb, color.a * outside);
}
