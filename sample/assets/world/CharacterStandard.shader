@shader X_Shader/C_Charactar/PBR/Standard
@tag RenderType Opaque
@property texture _MainTex white
@property color _Color 1 1 1 1
@property texture _MaskTex white
@property color _MultiColorR 1 1 1 0
@property color _MultiColorG 1 1 1 0
@property color _MultiColorB 1 1 1 0
@property color _FlashColor 0 0 0 0
@property float _ColorRange 0
@property float _MatCapPower 1
@property color _DiffuseScatteringColor 0 0 0 0
@property float _DiffuseScatteringOffset 0
@property float _DiffuseScatteringExponent 1
@property vector _DiffuseScatteringDir 0 0 0 0
@property float _EnabledCustomLight 0
@property vector _LightDir 0 -1 0 0
@property color _LightColor 1 1 1 1
@property color _LowColor 1 1 1 1
@property float _LowMatCapPower 1
@property texture _LowMatCap grey
@keywords _MULTICOLOR _QUALITY_HIGH _QUALITY_MIDDLE _QUALITY_LOW

@pass opaque
@fragment
// A dye keeps the shading of what it covers and takes its hue; its alpha says how much.
vec3 Dyed(vec3 albedo, vec4 dye, float mask) {
    vec3 tinted = min(vec3(Luminance(albedo)) * 2.2 * dye.rgb, vec3(1.0));
    return mix(albedo, tinted, dye.a * mask);
}

// Albedo dyed through the mask's channels: red clothes, green metal, blue baldric.
vec3 Albedo() {
    vec3 albedo = (texture(_MainTex, vUv) * vColor * _Color).rgb;
#ifdef _MULTICOLOR
    vec3 mask = texture(_MaskTex, vUv).rgb;
    albedo = Dyed(albedo, _MultiColorR, mask.r);
    albedo = Dyed(albedo, _MultiColorG, mask.g);
    albedo = Dyed(albedo, _MultiColorB, mask.b);
#endif
    return albedo;
}

vec4 Fragment() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    vec3 albedo = Albedo();
    // A custom light stands in for the scene's sun, as showcases and cut-scenes set it.
    vec3 color = _EnabledCustomLight > 0.5
        ? albedo * (uAmbientColor.rgb + _LightColor.rgb * max(dot(normal, -normalize(_LightDir.xyz)), 0.0))
        : Lit(albedo);
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
#ifndef _QUALITY_LOW
    color += albedo * 0.25 * _MatCapPower * pow(rim, 3.0);
#endif
#ifdef _QUALITY_HIGH
    vec3 halfway = normalize(toEye - uLightDirection);
    color += uLightColor.rgb * 0.3 * pow(max(dot(normal, halfway), 0.0), 24.0);
#endif
    float back = max(dot(normal, normalize(_DiffuseScatteringDir.xyz + vec3(0.0, 0.0, 1e-4))), 0.0);
    color += _DiffuseScatteringColor.rgb
             * pow(clamp(rim + _DiffuseScatteringOffset, 0.0, 1.0), max(_DiffuseScatteringExponent, 0.01))
             * (0.5 + 0.5 * back);
    // The flash: the whole body takes the colour, most at its outline.
    color = mix(color, _FlashColor.rgb, clamp(_ColorRange * (0.45 + 0.55 * rim), 0.0, 1.0) * _FlashColor.a);
    return vec4(Fogged(color), 1.0);
}
