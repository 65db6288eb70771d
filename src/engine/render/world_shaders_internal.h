/*
 * Holds the GLSL for the world passes, with variants chosen by defines put in front of the source.
 * Meshes read shadows in one of two encodings: blob maps keep darkness in red and green and caster
 * height in blue and alpha, while silhouettes keep coverage in red and depth split over green and
 * blue. A change to either encoding has to be made in both its writer and its reader.
 */
#pragma once

// Software GL pays for every operation on every pixel, so all that can be is done for vertices.

namespace zarn::inline engine {

// An instance takes stride vectors: tint, overlay, image placement, then glow with the additive
// share, followed by three matrix rows per bone. With a stride of 10, bone 1 of instance 2 has its
// rows at 20 + 4 + 3 = 27 to 29, and a batch must fit in 1024 vectors. Normals go through cross
// products of the rows, which keeps them square to surfaces under uneven scale, and the
// determinant's sign turns them right again when a bone mirrors. The 1e-30 floor avoids dividing
// by zero.
inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 boneAndGlow;
layout(std140) uniform Instances { vec4 data[1024]; };
uniform int stride;
uniform mat4 viewProjection;
uniform vec4 fogPlane;
uniform vec3 toSun, sunColor, ambientAbove, ambientBelow;
uniform vec4 shadowArea;
uniform vec2 shadowHeights;
uniform mat4 shadowMatrix;
out vec4 vColor;
out float vFog;
#ifdef BLENDED
out float vCover;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#if defined(SHADOWED) || defined(PROJECTED)
out vec4 vShadow;
#endif
#ifdef DIRECT_LIGHT_ONLY
out vec3 vSunLight;
#endif
#ifdef SILHOUETTE
out float vDepth;
#endif

void main() {
    int base = gl_InstanceID * stride;
    int bone = base + 4 + 3 * int(boneAndGlow.x * 255.0 + 0.5);
    vec4 r0 = data[bone], r1 = data[bone + 1], r2 = data[bone + 2];
    vec4 local = vec4(position, 1.0);
    vec4 world = vec4(dot(r0, local), dot(r1, local), dot(r2, local), 1.0);
    gl_Position = viewProjection * world;
#ifdef SILHOUETTE
    vDepth = gl_Position.z * 0.5 + 0.5;
#endif

    vec3 c0 = cross(r1.xyz, r2.xyz);
    vec3 n = vec3(dot(c0, normal), dot(cross(r2.xyz, r0.xyz), normal), dot(cross(r0.xyz, r1.xyz), normal));
    n *= sign(dot(c0, r0.xyz)) * inversesqrt(max(dot(n, n), 1e-30));

    // The sun wraps a little round the back, which keeps the shaded side of a round thing from going flat.
    float sun = max(dot(n, toSun) * 0.8 + 0.2, 0.0);
    vec3 light = mix(ambientBelow, ambientAbove, n.y * 0.5 + 0.5) + sunColor * (0.44 * sun);
    vec4 overlay = data[base + 1];
    vec2 glowAndAdditive = data[base + 3].xy;
    float glow = max(boneAndGlow.y, glowAndAdditive.x);
    vColor = color * data[base];
#ifdef DIRECT_LIGHT_ONLY
    vSunLight = vColor.rgb * sunColor * (0.44 * sun) * (1.0 - glow) * (1.0 - overlay.a);
#endif
    vColor.rgb = mix(vColor.rgb * mix(light, vec3(1.0), glow), overlay.rgb, overlay.a);
    vFog = dot(fogPlane, world);
#ifdef BLENDED
    vCover = 1.0 - glowAndAdditive.y;
#endif
#ifdef TEXTURED
    vec4 placement = data[base + 2];
    vUv = uv * placement.xy + placement.zw;
#endif
#ifdef SHADOWED
    vShadow = vec4((world.xz - shadowArea.xy) * shadowArea.z, world.y - shadowHeights.x,
                   clamp(n.y * 2.0 - 0.4, 0.0, 1.0) * (1.0 - glow) * shadowArea.w);
#endif
#ifdef PROJECTED
    // Faces turned from the sun are shaded already.
    vShadow = vec4((shadowMatrix * world).xyz, clamp(dot(n, toSun) * 4.0, 0.0, 1.0) * (1.0 - glow) * shadowArea.w);
#endif
})";

// Blob shade stays full up to 0.25 above the caster's height and is gone at 0.5. For projected
// shadows the stored depth is divided by coverage: half coverage with 0.2 stored means a depth of
// 0.4. Shade then grows from one bias behind the caster to full at two. With direct light only,
// shade takes away the sun's share and leaves the ambient light, and shadowLoss has no part.
// Blended pixels fade to nothing in fog instead of to its colour, since solid meshes behind them
// are fogged already.
inline constexpr const char* kMeshFragmentShader = R"(
uniform vec3 fogColor, shadowLoss;
uniform vec2 shadowHeights;
uniform float shadowDepthScale;
uniform sampler2D image, shadowMap;
in vec4 vColor;
in float vFog;
#ifdef BLENDED
in float vCover;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#if defined(SHADOWED) || defined(PROJECTED)
in vec4 vShadow;
#endif
#ifdef DIRECT_LIGHT_ONLY
in vec3 vSunLight;
#endif
out vec4 pixel;

void main() {
    vec3 rgb = vColor.rgb;
    float cover = 1.0;
#ifdef DIRECT_LIGHT_ONLY
    vec3 sunLight = vSunLight;
#endif
#ifdef TEXTURED
    vec4 texel = texture(image, vUv);
    rgb *= texel.rgb;
    cover = texel.a;
#ifdef DIRECT_LIGHT_ONLY
    sunLight *= texel.rgb;
#endif
#endif
#ifdef SHADOWED
    // Darkness and caster height, of figures and of props. A shadow falls only on what is below its caster.
    vec4 blobs = textureLod(shadowMap, vShadow.xy, 0.0);
    vec2 dark = blobs.xy * clamp((blobs.zw * shadowHeights.y - vShadow.z) * 4.0 + 2.0, 0.0, 1.0);
    // Weak channels lose more, so that shade is a richer colour rather than a greyer one.
    rgb *= 1.0 - shadowLoss * (1.5 - 0.8 * rgb) * (max(dark.x, dark.y) * vShadow.w);
#endif
#ifdef PROJECTED
    // Only what lies further from the sun than the caster's own surface is in its shadow, so no caster shades itself.
    // Empty texels hold nothing, so that one read by a caster's edge, or blurred, weighs its depth by its coverage.
    vec4 caster = textureLod(shadowMap, vShadow.xy, 0.0);
    float behind = (vShadow.z - (caster.g + caster.b / 255.0) / max(caster.r, 0.004)) * shadowDepthScale;
    float shade = caster.r * clamp(behind - 1.0, 0.0, 1.0) * vShadow.w;
#ifdef DIRECT_LIGHT_ONLY
    rgb -= sunLight * shade;
#else
    rgb *= 1.0 - shadowLoss * (1.5 - 0.8 * rgb) * shade;
#endif
#endif
    float fog = clamp(vFog, 0.0, 1.0);
#ifdef BLENDED
    pixel = vec4(rgb, cover * vCover) * (vColor.a * (1.0 - fog));
#else
    pixel = vec4(mix(rgb, fogColor, fog), 1.0);
#endif
})";

inline constexpr const char* kQuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vColor;
out float vEdge;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vEdge = edge;
})";

// With FIELDS, an edge above 0 reads the image's alpha as a distance field and softens the outline
// over about one pixel: at an edge of 0.5 and a change of 0.1 per pixel, alpha 0.5 gives half
// cover and 0.55 gives full. The width's lower bound prevents division by zero, and its upper
// bound keeps empty texels clear when the image is drawn very small.
inline constexpr const char* kQuadFragmentShader = R"(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
in float vEdge;
out vec4 pixel;

void main() {
#if defined(FIELDS)
    vec4 texel = texture(image, vUv);
    float inside = clamp((texel.a - vEdge) / clamp(fwidth(texel.a), 0.001, vEdge + 0.002) + 0.5, 0.0, 1.0);
    pixel = (vEdge > 0.0 ? vec4(inside) : texel) * vColor;
#elif defined(TEXTURED)
    pixel = texture(image, vUv) * vColor;
#else
    pixel = vColor;
#endif
})";

// Map positions run from 0 to 1 and are stretched to clip space, so 0.25 becomes -0.5. The clip
// position is also handed on for fading at the map's border.
inline constexpr const char* kShadowVertexShader = R"(
layout(location = 0) in vec4 mapAndLocal;
layout(location = 1) in vec4 halfSizeAndLean;
layout(location = 2) in vec4 look;
out vec4 vPlace, vBody, vLook;

void main() {
    gl_Position = vec4(mapAndLocal.xy * 2.0 - 1.0, 0.0, 1.0);
    vPlace = vec4(gl_Position.xy, mapAndLocal.zw);
    vBody = halfSizeAndLean;
    vLook = look;
})";

// Takes the darkest of five copies of a rounded box, spaced along its lean. Darkness then fades
// from full at about 0.9 of the way to the map's border to none at 0.98, so no shadow ends in a
// hard cut there. The last component of look picks the channels: 0 writes darkness to red and
// height to blue, 1 writes them to green and alpha.
inline constexpr const char* kShadowFragmentShader = R"(
uniform vec2 shadowHeights;
in vec4 vPlace, vBody, vLook;
out vec4 pixel;

// The body's outline, shifted part of the way along its lean. It blurs and pales as it goes.
float Slice(float along) {
    vec2 q = abs(vPlace.zw - vBody.zw * along) - vBody.xy + vLook.x;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vLook.x;
    float blur = 0.14 + 0.1 * along;
    return (1.0 - smoothstep(-blur, blur, outside)) * (1.0 - 0.3 * along);
}

void main() {
    float dark = max(max(Slice(0.0), Slice(0.25)), max(max(Slice(0.5), Slice(0.75)), Slice(1.0))) * vLook.y;
    dark *= clamp((0.98 - max(abs(vPlace.x), abs(vPlace.y))) * 12.0, 0.0, 1.0);
    float height = (vLook.z - shadowHeights.x) / shadowHeights.y;
    vec2 kind = vec2(1.0 - vLook.w, vLook.w);
    pixel = vec4(kind * dark, kind * height);
})";

// Where the solid meshes are, and their depth in 16 bits, which bilinear reading interpolates as it would one number.
// What no mesh covers stays 0 in every channel, and the fade scales them all.
inline constexpr const char* kSilhouetteFragmentShader = R"(
uniform sampler2D fade;
uniform vec2 targetSize;
in float vDepth;
out vec4 pixel;

void main() {
    float depth = clamp(vDepth, 0.0, 0.9999);
    float coarse = floor(depth * 255.0) / 255.0;
    pixel = vec4(1.0, coarse, (depth - coarse) * 255.0, 1.0) * texture(fade, gl_FragCoord.xy / targetSize).r;
})";

// One triangle over the whole target, with no vertex data.
inline constexpr const char* kImageVertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Every channel alike, so that the depths stay weighted by the coverage.
inline constexpr const char* kImageFragmentShader = R"(
uniform sampler2D source, fade;
uniform vec2 blurStep;
in vec2 vUv;
out vec4 pixel;

void main() {
    pixel = texture(source, vUv) * 0.40 + (texture(source, vUv + blurStep) + texture(source, vUv - blurStep)) * 0.245 +
            (texture(source, vUv + 2.0 * blurStep) + texture(source, vUv - 2.0 * blurStep)) * 0.055;
    pixel *= texture(fade, vUv).r;
})";

}  // namespace zarn::inline engine
