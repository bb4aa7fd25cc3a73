/*
 * GLSL ES 3.00 source text for three programs: instanced lit meshes, the sky background, and quads
 * that carry either sprites or text. Each vertex and fragment pair links through outputs and
 * inputs of the same name and type, so a varying must change in both strings at once. Attribute
 * locations are fixed in the text, and the vertex layout set up in C++ has to use the same
 * numbers. Every literal opens directly on the version directive because GLSL accepts nothing but
 * white space and comments before it.
 */
#include "platform/render/ShaderSources.h"

namespace ts::shaders {

// The four iModel vectors are the columns of the instance's matrix, and a morph weight of 0 leaves
// aPos as it is. With a scale of 2 along x, the normal's x is divided by 4 and multiplied by 2, so
// it ends halved as a stretched surface needs. The 1e-8 floor keeps an axis scaled to zero from
// dividing by zero. vNormal isn't unit length; the fragment stage normalizes it.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aMorph;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iUv;      // offset xy, scale zw
layout(location = 11) in vec4 iParams;  // morph weight, unlit, fog fades alpha, -
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec2 vFlags;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos + aMorph * iParams.x, 1.0);
    // Inverse-transpose for rotation and scale without shear: divide by the squared scales.
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(s2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * iUv.zw + iUv.xy;
    vColor = aColor * iColor;
    vFlags = iParams.yz;
    gl_Position = uViewProj * world;
}
)";

// uToLight must arrive as a unit vector, since the diffuse term uses it unnormalized. Unlit
// surfaces skip lighting but still take fog. With a fog range of 20 to 60, a point 30 away gets
// 0.25; the 1e-3 floor covers an equal start and end.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec2 vFlags;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorld);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float shine = pow(max(dot(n, normalize(uToLight + toEye)), 0.0), 40.0) * 0.18;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.12;
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * shine + rim * uAmbientSky;
    vec3 rgb = mix(lit, base.rgb, vFlags.x);
    float fog = clamp((length(vWorld - uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    float alpha = base.a;
    if (vFlags.y > 0.5) alpha *= 1.0 - fog;
    else rgb = mix(rgb, uFogColor, fog);
    fragColor = vec4(rgb, alpha);
}
)";

// Needs no vertex buffer: IDs 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle covering
// the screen. Depth lands on the far plane, so a strict less-than test against a buffer cleared to
// 1 would reject it.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel's far-plane point to get a world view direction, so uInvViewProj and uEye
// must describe the same camera. Both gradients meet at uSkyHorizon when up is 0, and the lower
// one is fully fog-coloured from up = -0.25 down.
const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uFogColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float up = dir.y;
    vec3 sky = mix(uSkyHorizon, uSkyTop, pow(clamp(up, 0.0, 1.0), 0.55));
    vec3 below = mix(uSkyHorizon, uFogColor, clamp(-up * 4.0, 0.0, 1.0));
    vec3 rgb = up >= 0.0 ? sky : below;
    float sun = max(dot(dir, uToLight), 0.0);
    rgb += uLightColor * (pow(sun, 256.0) * 0.6 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(rgb, 1.0);
}
)";

// Fog is worked out per vertex and interpolated, so aPos and the eye in uFog must share one space.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;   // from the rect centre, pixels
layout(location = 4) in vec4 aRect;    // half size, corner radius, edge softness (pixels)
layout(location = 5) in vec4 aParams;  // mode, fill method, fill amount, text weight or outline
uniform mat4 uMatrix;
uniform vec4 uFog;  // eye xyz, 0 for the flat UI; start and end below
uniform vec2 uFogRange;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vRect;
out vec4 vParams;
out float vFog;
void main() {
    vFog = uFog.w > 0.5 ? clamp((distance(aPos, uFog.xyz) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0)
                        : 0.0;
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vRect = aRect;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// roundedBox is a signed distance, negative inside: for half size (50, 20) and radius 8, the point
// (50, 0) gives 0, hence half alpha. The radius is capped at the smaller half side. vParams.y and
// z are edge and outline width for text, but fill method and amount for sprites. A horizontal fill
// of 0.25 on that box keeps x up to -25; in the radial fill, atan takes x first so the angle
// starts at +y, and (1, 0) is a quarter turn.
const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vRect;
in vec4 vParams;
in float vFog;
uniform sampler2D uSprite;
uniform sampler2D uFont;
uniform vec3 uFogColor;
out vec4 fragColor;
float roundedBox(vec2 p, vec2 half_, float r) {
    vec2 q = abs(p) - half_ + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec4 c = vColor;
    if (vParams.x > 0.5) {
        // Text from the distance-field atlas: 0.5 is the glyph edge; y holds the edge, z the outline.
        float d = texture(uFont, vUv).r;
        float aa = max(fwidth(d) * 0.7, 1e-3);
        float edge = vParams.y;
        float inside = smoothstep(edge - aa, edge + aa, d);
        if (vParams.z > 0.0) {
            float outer = smoothstep(edge - vParams.z - aa, edge - vParams.z + aa, d);
            c.rgb = mix(c.rgb * 0.22, c.rgb, inside);
            c.a *= outer;
        } else {
            c.a *= inside;
        }
    } else {
        c *= texture(uSprite, vUv);
        float soft = max(vRect.w, 1.0);
        float d = roundedBox(vLocal, vRect.xy, min(vRect.z, min(vRect.x, vRect.y)));
        c.a *= clamp(0.5 - d / soft, 0.0, 1.0);
        if (vParams.y > 0.5 && vParams.y < 1.5) {
            if ((vLocal.x + vRect.x) / max(2.0 * vRect.x, 1e-3) > vParams.z) discard;
        } else if (vParams.y > 1.5) {
            // Clockwise from twelve o'clock.
            float a = atan(vLocal.x, vLocal.y);
            if ((a < 0.0 ? a + 6.2831853 : a) / 6.2831853 > vParams.z) discard;
        }
    }
    if (c.a <= 0.003) discard;
    c.rgb = mix(c.rgb, uFogColor, vFog);
    fragColor = c;
}
)";

}  // namespace ts::shaders
