@shader X_Shader/C_Charactar/MatCap/Texture
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1
@property texture _MatCap grey
@property float _MatCapPower 1

@pass opaque
@fragment
// The normal as seen from the camera picks the light from the matcap picture.
vec4 Fragment() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 side = normalize(cross(vec3(0.0, 1.0, 0.0), toEye) + vec3(1e-4, 0.0, 0.0));
    vec3 up = cross(toEye, side);
    vec2 at = vec2(dot(normal, side), dot(normal, up)) * 0.5 + 0.5;
    vec3 base = (texture(_MainTex, vUv) * vColor * _Color).rgb;
    vec3 color = base * texture(_MatCap, at).rgb * 2.0 * _MatCapPower;
    return vec4(Fogged(color), 1.0);
}
