/*
 * Supplies the GLSL text for the engine's drawing passes as string pieces that lean on one
 * another. Mesh vertex mains call Deform and ToWorld from the shared vertex piece, and the clay
 * pair also calls ClayLight, Shadow, ToScreen and Blotches, so those pieces must stand before the
 * main that uses them. Clay is lit at the vertices into two terms, what shows in shadow and what
 * the key adds, and the fragment scales the second by the shadow before texturing, cooking,
 * charring or cutting. Variants are chosen by macros such as SKINNED, TEXTURED, TWO_COLORINGS and
 * GROW, which must agree between the two stages because they switch the varyings on and off.
 */
#include "engine/render/shader_sources.h"

namespace clay::render::glsl {

// Blend shapes are applied before bones, so their offsets are in the unposed mesh's space. Each
// shape takes two runs of uVertexCount texels, positions then normals: with 100 vertices, vertex 7
// of shape 3 reads its position offset at 3 * 2 * 100 + 7 = 607 and its normal offset at 707,
// wrapped into rows of BLEND_WIDTH. A bone is three rows, so bone 5 sits at uBones[15] to [17].
// Weights are not renormalised: they must add up to 1, or the vertex is pulled towards the origin.
// The sign in NormalToWorld keeps normals pointing outwards when the transform mirrors.
const char* const kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aSurface;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aColor2;
layout(location = 6) in uvec4 aBones;
layout(location = 7) in vec4 aWeights;
// The world transform's top three rows, one instance each.
layout(location = 8) in vec4 aRow0;
layout(location = 9) in vec4 aRow1;
layout(location = 10) in vec4 aRow2;

uniform mat4 uViewProjection;
#ifdef SKINNED
uniform vec4 uBones[3 * MAX_BONES];
#endif
#ifdef BLEND_SHAPES
uniform highp sampler2D uBlendTable;
uniform int uBlendCount;
uniform int uVertexCount;
uniform int uBlendIndex[MAX_BLEND];
uniform float uBlendWeight[MAX_BLEND];
ivec2 BlendTexel(int i) { return ivec2(i % BLEND_WIDTH, i / BLEND_WIDTH); }
#endif

// Object-space position and normal after blend shapes and bones.
void Deform(out vec3 p, out vec3 n) {
  p = aPosition;
  n = aNormal;
#ifdef BLEND_SHAPES
  for (int i = 0; i < MAX_BLEND; ++i) {
    if (i >= uBlendCount) break;
    int base = uBlendIndex[i] * 2 * uVertexCount + gl_VertexID;
    p += texelFetch(uBlendTable, BlendTexel(base), 0).xyz * uBlendWeight[i];
    n += texelFetch(uBlendTable, BlendTexel(base + uVertexCount), 0).xyz * uBlendWeight[i];
  }
#endif
#ifdef SKINNED
  vec4 q = vec4(p, 1.0);
  vec3 sp = vec3(0.0), sn = vec3(0.0);
  for (int k = 0; k < 4; ++k) {
    float w = aWeights[k];
    if (w <= 0.0) continue;
    int b = int(aBones[k]) * 3;
    vec4 r0 = uBones[b], r1 = uBones[b + 1], r2 = uBones[b + 2];
    sp += w * vec3(dot(r0, q), dot(r1, q), dot(r2, q));
    sn += w * vec3(dot(r0.xyz, n), dot(r1.xyz, n), dot(r2.xyz, n));
  }
  p = sp;
  n = sn;
#endif
}

vec3 ToWorld(vec3 p) {
  vec4 q = vec4(p, 1.0);
  return vec3(dot(aRow0, q), dot(aRow1, q), dot(aRow2, q));
}

// Normals go through the cofactor of the linear part, which is right under any scale, negative too.
vec3 NormalToWorld(vec3 n) {
  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x), c1 = vec3(aRow0.y, aRow1.y, aRow2.y),
       c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
  vec3 x = cross(c1, c2);
  float s = dot(c0, x) < 0.0 ? -1.0 : 1.0;
  return normalize((x * n.x + cross(c2, c0) * n.y + cross(c0, c1) * n.z) * s);
}
)";

const char* const kClayLight = R"(
uniform vec3 uLightDir;  // towards the light
uniform vec3 uKey, uSky, uGround, uRim;

// c: sRGB albedo; k: occlusion (1 open), gloss, emission. a is what shows in shadow, b what the key adds.
void ClayLight(vec3 c, vec3 k, vec3 n, vec3 v, out vec3 a, out vec3 b) {
  vec3 alb = c * c;
  float nl = dot(n, uLightDir), nv = max(dot(n, v), 0.0);
  float wrap = clamp((nl + 0.3) / 1.3, 0.0, 1.0);
  // Occlusion darkens towards the surface's own deep tint, never to grey.
  vec3 occ = mix(alb * vec3(0.42, 0.30, 0.34), vec3(1.0), k.x);
  float f = 1.0 - nv;
  f *= f;
  f *= f;
  float h = max(dot(n, normalize(uLightDir + v)), 0.0), e = mix(14.0, 90.0, k.y);
  h = h / (e - e * h + h);
  h *= h;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) + 0.12 * nv;
  a = alb * mix(vec3(1.0), c, 0.22) * occ * ambient + uRim * mix(alb, vec3(1.0), 0.35) * f * 0.22 * k.x * k.x;
  b = alb * (uKey + 0.14 * (1.0 - c)) * wrap * mix(occ, vec3(1.0), 0.5) + h * k.y * 0.75 * k.x;
  a = mix(a, alb, k.z);
  b *= 1.0 - k.z;
}
)";

// Shadow returns 1 for lit and 0 for shaded. Two taps without SHADOW_FILTERED fall through to the
// spiral. The four-tap path samples exact texel centres, so it works whether or not the map
// filters: a point at 10.75 texels gives t = 10.25, hence centres 10.5 and 11.5 weighted 0.75 and
// 0.25. In the spiral the square root spreads taps evenly over a disc of 2.6 texels. ToScreen
// leaves values up to 0.8 alone before the root, turns 1.0 into 0.95, and meets 1.0 at 1.2 with no
// slope left, so highlights flatten without a visible edge.
const char* const kFragmentCommon = R"(
#if SHADOW_TAPS > 0
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;  // x: one texel in map units
uniform float uReceiveShadows;
float Shadow(vec3 sp) {
  // Beyond the map (a fitted map holds only what the cameras see) nothing is shaded.
  if (uReceiveShadows < 0.5 || sp.z >= 1.0 || any(lessThan(sp.xy, vec2(0.0))) || any(greaterThan(sp.xy, vec2(1.0))))
    return 1.0;
#if SHADOW_TAPS == 1
  return texture(uShadowMap, sp);
#elif SHADOW_TAPS == 2 && defined(SHADOW_FILTERED)
  // Two filtered lookups half a texel either way along the map's diagonal, each blending the four texels
  // round it: an edge across either axis of the map fades over two texels, flat between the taps, so
  // the stair of texels along a wall, a board or an awning no longer shows its teeth.
  vec2 o = vec2(0.5 * uShadowTexel.x);
  return 0.5 * (texture(uShadowMap, vec3(sp.xy + o, sp.z)) + texture(uShadowMap, vec3(sp.xy - o, sp.z)));
#elif SHADOW_TAPS == 4
  // The four texels round the point, each compared once and weighted by where the point falls between
  // their centres: a bilinear percentage-closer blend, so an edge runs smooth instead of in steps.
  float texel = uShadowTexel.x;
  vec2 t = sp.xy / texel - 0.5;
  vec2 f = fract(t);
  vec2 c = (floor(t) + 0.5) * texel;
  float s00 = texture(uShadowMap, vec3(c, sp.z));
  float s10 = texture(uShadowMap, vec3(c + vec2(texel, 0.0), sp.z));
  float s01 = texture(uShadowMap, vec3(c + vec2(0.0, texel), sp.z));
  float s11 = texture(uShadowMap, vec3(c + vec2(texel), sp.z));
  return mix(mix(s00, s10, f.x), mix(s01, s11, f.x), f.y);
#else
  // A golden-angle spiral of taps: soft edges without a regular pattern.
  float s = 0.0;
  for (int i = 0; i < SHADOW_TAPS; ++i) {
    float f = float(i);
    vec2 o = vec2(cos(f * 2.39996), sin(f * 2.39996)) * sqrt((f + 0.5) / float(SHADOW_TAPS)) * 2.6;
    s += texture(uShadowMap, sp + vec3(o * uShadowTexel.x, 0.0));
  }
  return s / float(SHADOW_TAPS);
#endif
}
#else
float Shadow(vec3 sp) { return 1.0; }
#endif

// Linear light to the screen: a soft shoulder from 0.8 to 1.2, then the square root as gamma.
vec4 ToScreen(vec3 c) {
  vec3 x = clamp(c - 0.8, 0.0, 0.4);
  c = min(c, 1.2) - x * x * 1.25;
  return vec4(sqrt(max(c, 0.0)), 1.0);
}
)";

// Value noise over a mesh's own space, so food blotches keep to it as it moves and never tile.
const char* const kFoodNoise = R"(
#ifdef TWO_COLORINGS
float Hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1) * 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise3(vec3 x) {
  vec3 i = floor(x), f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash3(i), Hash3(i + vec3(1, 0, 0)), f.x),
                 mix(Hash3(i + vec3(0, 1, 0)), Hash3(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash3(i + vec3(0, 0, 1)), Hash3(i + vec3(1, 0, 1)), f.x),
                 mix(Hash3(i + vec3(0, 1, 1)), Hash3(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
// Two or three octaves, spread back out to about 0..1.
float Blotches(vec3 q, int octaves) {
  float n = 0.55 * Noise3(q) + 0.3 * Noise3(q * 2.13 + 7.1);
  n = octaves > 2 ? n + 0.15 * Noise3(q * 4.37 + 3.3) : n / 0.85;
  return clamp((n - 0.5) * 2.4 + 0.5, 0.0, 1.0);
}
#endif
)";

// vA and vB stay separate so the fragment can shade the key without dimming the ambient. The
// shadow point is moved two texels along the normal, in world units, to keep a surface from
// shadowing itself; as there is no division by w, uLightMatrix must be an orthographic transform.
// Height, growth, noise and planar coordinates come from the deformed object-space point, so
// uHeightRange must be in that space too: a range of 0.02 to 0.07 puts y = 0.045 at 0.5. The 1e-5
// floor covers a flat mesh. Without a second vertex colour, the first is reused under _Color2.
const char* const kClayVertex = R"(
uniform vec3 uEye;
uniform mat4 uLightMatrix;
uniform vec2 uShadowTexel;  // y: one texel in world units
uniform vec4 _Color;
uniform vec4 _Color2;
uniform int uHasUv;
uniform int uHasColor2;
uniform vec4 _PlanarU, _PlanarV;  // object-space planar mapping when the mesh has no coordinates
uniform vec4 _MainTex_ST;
uniform vec2 uHeightRange;        // the mesh's lowest and highest y, for the reveal
#ifdef GROW
uniform vec4 _GrowAxis;
out float vGrow;
#endif

out vec3 vA, vB, vShadow;
out float vAlpha, vShadowWeight;
#ifdef TWO_COLORINGS
out vec3 vA2, vB2;
out float vHeight;
out float vExposure, vTone;
out vec3 vNoiseAt;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
  vec3 p, n;
  Deform(p, n);
  vec3 w = ToWorld(p);
  vec3 N = NormalToWorld(n);
  gl_Position = uViewProjection * vec4(w, 1.0);
  vShadow = (uLightMatrix * vec4(w + N * uShadowTexel.y * 2.0, 1.0)).xyz * 0.5 + 0.5;
  // Towards its own terminator a surface shades itself: there the wrapped key fades out alone, and the
  // map, whose texels would cut that edge into teeth, takes over only where the surface faces the light.
  vShadowWeight = smoothstep(-0.05, 0.25, dot(N, uLightDir));
  vec3 v = normalize(uEye - w);
  ClayLight(aColor.rgb * _Color.rgb, aSurface.xyz, N, v, vA, vB);
  vAlpha = aColor.a * _Color.a;
#ifdef GROW
  vGrow = dot(_GrowAxis.xyz, p) + _GrowAxis.w;
#endif
#ifdef TWO_COLORINGS
  vec3 second = (uHasColor2 != 0 ? aColor2.rgb : aColor.rgb) * _Color2.rgb;
  ClayLight(second, aSurface.xyz, N, v, vA2, vB2);
  vHeight = (p.y - uHeightRange.x) / max(uHeightRange.y - uHeightRange.x, 1e-5);
  // Where the food chars first as it burns: its thin parts and edges (the bake's exposure), and blotches
  // found over the mesh's own space (food is modelled in metres: the blotches are a few cm across); and a
  // gentle unevenness of its cooked colour.
  vExposure = aSurface.w;
  vNoiseAt = p * 40.0;
  vTone = Blotches(p * 70.0 + 11.7, 3);
#endif
#ifdef TEXTURED
  vec2 uv = uHasUv != 0 ? aUv : vec2(dot(_PlanarU, vec4(p, 1.0)), dot(_PlanarV, vec4(p, 1.0)));
  vUv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}
)";

// Full shadow still leaves 0.12 of the key. In the single-value path, _FactorRipe = 0.6 and
// _Factor = 0.8 give k = 1 and unburnt = 1 - 0.2 / 0.4 = 0.5, and the smaller of that and _A wins.
// Charred compares reach with a per-pixel order within 0..1: a full burn gives 1.1, just enough to
// blacken order 1 completely, while a burn below about 0.077 blackens nothing. REVEAL stretches
// its edge beyond both ends so 0 shows none of the second look and 1 shows all of it. The growth
// cut must match kDepthFragment, or the shadow and the item part ways.
const char* const kClayFragment = R"(
in vec3 vA, vB, vShadow;
in float vAlpha, vShadowWeight;
#ifdef TWO_COLORINGS
in vec3 vA2, vB2;
in float vHeight;
in float vExposure, vTone;
in vec3 vNoiseAt;
uniform float _Transition;
uniform float _Edge;
// Cooking looks: _A goes from 1 (not burnt) to 0 (charred towards _BurnColor). A soup drives one value,
// _Factor: raw at 0, ripe at _FactorRipe, burnt at 1 (a negative _FactorRipe leaves _Factor unused).
uniform float _A;
uniform float _Factor;
uniform float _FactorRipe;
uniform float _Transition2;
uniform float _B;
uniform float _BlendRange;
uniform vec4 _BurnColor;
#ifdef WEAR
uniform float _Transitions;
#endif
#endif
#ifdef GROW
in float vGrow;
uniform float _Degree;
uniform float _GrowSide;
uniform float _GrowEdge;  // the glowing band's width behind the edge, in axis units
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D _MainTex;
#ifdef TWO_COLORINGS
uniform sampler2D _SecondTex;
#endif
#ifdef MASKED
uniform sampler2D _MaskTex;
#endif
#endif
out vec4 oColor;

#ifdef TWO_COLORINGS
// Cooked food is a little uneven, browner where it is thin or sharp; `k` is how cooked it shows.
vec3 CookedTone(vec3 c, float k) {
  return c * (1.0 + (vTone - 0.5) * 0.16 * k) * mix(vec3(1.0), vec3(0.8, 0.64, 0.52), vExposure * k * 0.45);
}
// Burning, `unburnt` going from 1 to 0: the food first darkens all over, then chars from its thin parts
// and edges in blotches that spread until the whole of it is a charred black-brown, with a few blacker
// blotches of their own over it.
vec3 Charred(vec3 c, float unburnt) {
  float burn = 1.0 - clamp(unburnt, 0.0, 1.0);
  if (burn <= 0.0) return c;
  // Worked out for each pixel, so a flat face with few vertices blotches as finely as a round one.
  float blotch = Blotches(vNoiseAt, 2);
  float order = 1.0 - (0.35 * vExposure + 0.65 * blotch);
  // (In linear light: a deep brown on the screen.)
  vec3 toasted = c * mix(vec3(1.0), vec3(0.2, 0.12, 0.08), smoothstep(0.0, 0.6, burn));
  // The char reaches past the last of the food before it is wholly burnt, so nothing toasted is left.
  float reach = burn * 1.3 - 0.2;
  float black = smoothstep(order - 0.1, order + 0.1, reach);
  vec3 soot = c * _BurnColor.rgb * mix(0.75, 1.15, vTone);
  vec3 deepest = c * _BurnColor.rgb * 0.2;
  soot = mix(soot, deepest, smoothstep(0.6, 0.75, blotch) * smoothstep(0.6, 1.0, burn));
  return mix(toasted, soot, black);
}
#endif

void main() {
  float s = mix(0.12, 1.0, mix(1.0, Shadow(vShadow), vShadowWeight));
  vec3 c = vA + vB * s;
  float alpha = vAlpha;
#ifdef TEXTURED
  vec4 t = texture(_MainTex, vUv);
  c *= t.rgb * t.rgb;
  alpha *= t.a;
#ifdef MASKED
  alpha *= 1.0 - texture(_MaskTex, vUv).r;
#endif
#endif
#ifdef TWO_COLORINGS
  vec3 c2 = vA2 + vB2 * s;
#ifdef TEXTURED
  vec4 t2 = texture(_SecondTex, vUv);
  c2 *= t2.rgb * t2.rgb;
#endif
#if defined(SIDES)
  // Two faces cook on their own: the top band reaches `_Transition` down from the top, the bottom band
  // `1 - _Transition2` up from the bottom; each band darkens by its own burn value (`_A` top, `_B` bottom).
  float edge = max(_BlendRange, 1e-3);
  float kTop = smoothstep(1.0 - _Transition - edge, 1.0 - _Transition + edge, vHeight);
  float kBottom = 1.0 - smoothstep(1.0 - _Transition2 - edge, 1.0 - _Transition2 + edge, vHeight);
  c2 = CookedTone(c2, 1.0);
  vec3 top = Charred(c2, _A);
  vec3 bottom = Charred(c2, _B);
  c = mix(mix(c, bottom, kBottom), top, kTop);
#else
#ifdef REVEAL
  float edge = max(_Edge, 1e-3);
  float h = mix(-edge, 1.0 + edge, clamp(_Transition, 0.0, 1.0));
  float k = 1.0 - smoothstep(h - edge, h + edge, vHeight);
#elif defined(WEAR)
  float k = clamp(_Transitions, 0.0, 1.0);
#else
  float k = clamp(_Transition, 0.0, 1.0);
#endif
  float unburnt = _A;
  if (_FactorRipe >= 0.0) {
    k = _FactorRipe > 0.0 ? clamp(_Factor / _FactorRipe, 0.0, 1.0) : 1.0;
    unburnt = min(unburnt, 1.0 - clamp((_Factor - _FactorRipe) / max(1.0 - _FactorRipe, 1e-3), 0.0, 1.0));
  }
  c = mix(c, CookedTone(c2, k), k);
  c = Charred(c, unburnt);
#ifdef TEXTURED
  // Where the second picture is see-through the piece chars deeper still.
  c *= mix(t2.a, 1.0, clamp(unburnt, 0.0, 1.0));
#endif
#endif
#endif
#ifdef GROW
  float ahead = (vGrow - _Degree) * _GrowSide;  // how far past the growing edge, in axis units
  if (ahead > 0.0) discard;
  c = mix(c, vec3(1.25, 1.05, 0.6), (1.0 - smoothstep(0.0, max(_GrowEdge, 1e-4), -ahead)) * 0.8);
#endif
  // Alpha matters only to materials that blend (glass, fading food); opaque ones ignore it.
  oColor = vec4(ToScreen(c).rgb, alpha);
}
)";

// The vertex colour goes through untouched, with no light and no squaring, so the fragment
// receives it as stored. When the mesh has no coordinates, every vertex gets _MainTex_ST.zw, and
// the whole mesh then takes its texture colour from that one point. The normal from Deform is
// computed but not needed here. The unlit, text and wave fragments all declare the same vColor and
// vUv inputs, so a change of name or type must be made in each of them. The wave fragment also
// expects vUv to run 0..1, which needs a scale of 1 and an offset of 0.
const char* const kUnlitVertex = R"(
uniform vec4 _MainTex_ST;
uniform int uHasUv;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec3 p, n;
  Deform(p, n);
  gl_Position = uViewProjection * vec4(ToWorld(p), 1.0);
  vColor = aColor;
  vUv = (uHasUv != 0 ? aUv : vec2(0.0)) * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// Greying happens after the vertex colour and before _Color, so a greyed picture can still be
// tinted: a yellow of (1, 0.8, 0) has brightness 0.3 + 0.472 = 0.772 and becomes an even 0.772 at
// _Grey = 1, which _Color then multiplies. The three weights add up to 1, so white and existing
// greys do not change. The mix touches rgb alone, leaving the alpha from texture and vertex colour
// to be scaled by _Color.a. Colours are used as stored and do not pass through ToScreen; adding it
// here would apply a gamma that nothing has undone.
const char* const kUnlitFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Grey;
out vec4 oColor;
void main() {
  vec4 c = texture(_MainTex, vUv) * vColor;
  // _Grey takes the picture toward its own brightness: a thing out of reach (a star not won, a locked
  // rank) reads grey whatever its colours, which a tint alone cannot do to a yellow star.
  c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), clamp(_Grey, 0.0, 1.0));
  oColor = c * _Color;
}
)";

// The field is 0.5 at the glyph's edge and falls to 0 at the field's reach outside it. Edges are
// smoothed over one screen pixel's worth of distance (fwidth), so text stays crisp at any size.
const char* const kTextFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _Softness;
out vec4 oColor;
void main() {
  float d = texture(_MainTex, vUv).a;
  float band = max(fwidth(d) * 0.7, 1e-4) + clamp(_Softness, 0.0, 1.0) * 0.25;
  float face = smoothstep(0.5 - band, 0.5 + band, d);
  vec4 fill = vColor * _Color;
  float reach = 0.5 * (1.0 - clamp(_OutlineWidth, 0.0, 1.0));
  if (_OutlineWidth <= 0.0) {
    oColor = vec4(fill.rgb, fill.a * face);
    return;
  }
  float shape = smoothstep(reach - band, reach + band, d);
  vec4 rim = vec4(_OutlineColor.rgb, _OutlineColor.a * vColor.a);
  // Over the rim the face is laid as paint is: its colour by its coverage, then the rim's alpha fills in.
  float alpha = mix(rim.a, fill.a, face) * shape;
  vec3 color = mix(rim.rgb, fill.rgb, face);
  oColor = vec4(color, alpha);
}
)";

// The draining bar. Its rectangle is drawn without a sprite, so vUv runs 0..1 across it (y up). Lengths
// below are in units of the bar's height: the pill's outline, the rippled front and the crest behind it.
const char* const kWaveFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform float _FillAmount;
uniform float _WaveSpeed;
uniform float _Aspect;
uniform float uTime;
out vec4 oColor;
const float TAU = 6.2831853;
void main() {
  float aspect = max(_Aspect, 1.0);
  vec2 n = vUv;
  vec2 p = vec2((n.x - 0.5) * aspect, n.y - 0.5);
  vec2 q = abs(p) - vec2(0.5 * aspect - 0.5, 0.0);
  float outline = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 0.5;
  float soft = max(fwidth(outline), 1e-3);
  float inside = 1.0 - smoothstep(-soft, soft, outline);
  // One slow swell and a quicker ripple over it run along the front; their reach stays within the
  // overshoot of a full or empty bar (0.05 of the width), so those show no front at all.
  float phase = uTime * _WaveSpeed * 0.01 * TAU;
  float ripple = 0.03 * sin(n.y * TAU * 0.9 + phase) + 0.015 * sin(n.y * TAU * 2.3 - phase * 1.7);
  float depth = (_FillAmount + ripple - n.x) * aspect;
  float edge = max(fwidth(depth), 1e-3);
  float liquid = smoothstep(-edge, edge, depth);
  vec3 c = vColor.rgb;
  // Soft spots of light drift back from the front as it runs.
  float spots = sin((n.x * aspect * 0.7) * TAU + phase * 0.8) * sin(n.y * TAU * 0.5 + n.x * aspect * 1.9 - phase);
  c = mix(c, vec3(1.0), 0.14 * smoothstep(0.55, 0.95, spots));
  // The crest: a pale band just behind the front.
  c = mix(c, vec3(1.0), 0.45 * (1.0 - smoothstep(0.04, 0.22, depth)));
  // A glossy strip along the top and a darker lip along the bottom, as the clay buttons have.
  c = mix(c, vec3(1.0), 0.3 * smoothstep(0.58, 0.72, n.y) * (1.0 - smoothstep(0.8, 0.9, n.y)));
  c *= mix(0.82, 1.0, smoothstep(0.08, 0.3, n.y));
  oColor = vec4(c, vColor.a * inside * liquid);
}
)";

// A growing item casts only its grown part: the same cut as its colour pass.
const char* const kDepthVertex = R"(
#ifdef GROW
uniform vec4 _GrowAxis;
out float vGrow;
#endif
void main() {
  vec3 p, n;
  Deform(p, n);
  gl_Position = uViewProjection * vec4(ToWorld(p), 1.0);
#ifdef GROW
  vGrow = dot(_GrowAxis.xyz, p) + _GrowAxis.w;
#endif
}
)";

// No colour is written; the depth comes from the rasteriser, so without GROW an empty main is
// enough. With GROW the test is the one in kClayFragment, including the strict comparison that
// keeps a fragment exactly on the edge. At _Degree = 0.3 and _GrowSide = 1, a fragment with vGrow
// 0.35 is 0.05 ahead and dropped; with _GrowSide = -1 it is kept and the lower side is cut
// instead. _GrowAxis, _Degree and _GrowSide must hold the same values in the depth and colour
// passes, otherwise parts not yet visible would cast shadows or grown ones would cast none.
const char* const kDepthFragment = R"(
#ifdef GROW
in float vGrow;
uniform float _Degree;
uniform float _GrowSide;
#endif
void main() {
#ifdef GROW
  if ((vGrow - _Degree) * _GrowSide > 0.0) discard;
#endif
}
)";

// Builds one oversized triangle from gl_VertexID alone, so it reads no vertex attributes and must
// be drawn as three vertices starting at 0. The ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2),
// which become clip positions (-1,-1), (3,-1) and (-1,3). The parts outside the screen are
// clipped, and vUv runs 0..1 over what remains, with y up. One triangle avoids the diagonal seam
// that two would have. Its winding is counter-clockwise, which matters if face culling is on, and
// its clip depth of 0 matters if depth testing is on.
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Copies colour and alpha as they are, with no gamma step, so a picture already taken through
// ToScreen is not brightened twice. When source and target have the same size, each pixel reads
// the centre of its own texel: pixel 10 of 100 has vUv.x = 0.105, the middle of texel 10. At
// different sizes the sampler's filter decides how the picture is scaled. Its vUv input matches
// the output of kFullscreenVertex. It does not use uTexel, so Program::Location gives -1 for that
// name here, unlike in kFxaaFragment, which needs the value to find its texels.
const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 oColor;
void main() { oColor = texture(_MainTex, vUv); }
)";

// Edge smoothing on the finished picture: find the edge's direction from the luma of the four diagonal
// neighbours, blur along it, and keep the wider blur only where it stays within the local luma range.
const char* const kFxaaFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec2 uTexel;
out vec4 oColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The pass covers its source texel for texel, so the centre and its four diagonal neighbours are read
// whole, without filtering (a software rasteriser pays dearly for every filtered read), clamped to the
// edge as the sampler would.
vec3 Texel(ivec2 p, ivec2 last) { return texelFetch(_MainTex, clamp(p, ivec2(0), last), 0).rgb; }
void main() {
  ivec2 last = textureSize(_MainTex, 0) - 1;
  ivec2 p = clamp(ivec2(vUv / uTexel), ivec2(0), last);
  vec4 centre = texelFetch(_MainTex, p, 0);
  vec3 m = centre.rgb;
  float lm = Luma(m);
  float nw = Luma(Texel(p + ivec2(-1, 1), last));
  float ne = Luma(Texel(p + ivec2(1, 1), last));
  float sw = Luma(Texel(p + ivec2(-1, -1), last));
  float se = Luma(Texel(p + ivec2(1, -1), last));
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  // Alpha passes through: an icon drawn over a clear background stays cut out.
  if (hi - lo < max(0.0312, hi * 0.125)) {
    oColor = centre;
    return;
  }
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.25 * 0.125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(_MainTex, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(_MainTex, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(_MainTex, vUv - dir * 0.5).rgb + texture(_MainTex, vUv + dir * 0.5).rgb);
  float lb = Luma(b);
  oColor = vec4((lb < lo || lb > hi) ? a : b, centre.a);
}
)";

}  // namespace clay::render::glsl
