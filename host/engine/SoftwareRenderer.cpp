/*
 * Rasterises a render queue on the CPU into RGBA bytes. For each call, drawSoftware() settles one
 * CallState, moves the mesh vertices to pixel places and passes triangles to triangle(), which
 * finds the covered pixels and interpolates their values for fragment(). There the stencil is
 * tested, shade() computes a premultiplied colour and the blend factors mix it with the pixel
 * already there. Colour and stencil buffers are shared by the whole queue, so calls must run in
 * queue order: a mask has to be drawn before what it clips.
 */
#include "host/engine/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/engine/Color.h"
#include "host/engine/DrawCall.h"
#include "host/engine/Material.h"
#include "host/engine/MaterialPropertyBlock.h"
#include "host/engine/Matrix4x4.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"
#include "host/engine/Transform.h"

namespace host::engine {

namespace {

// The window renderer's program kinds (host/gl/GlRenderer.cpp), whose
// fragment shader this file follows line for line.
enum Kind { KIND_NONE = -1, KIND_SPRITE, KIND_SDF, KIND_OUTLINE, KIND_SHADOW };

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  Rgba operator*(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

// Support is asked first, so a supported shader is drawn as a sprite whatever its name. A null or
// unrecognised shader gives KIND_NONE, and drawSoftware() skips such calls altogether.
Kind kindOf(const Shader* shader) {
  if (!shader) return KIND_NONE;
  if (shader->isSupported() || shader->name() == "Lumen/DynamicFont") return KIND_SPRITE;
  if (shader->name() == "Lumen/SDFFont") return KIND_SDF;
  if (shader->name() == "Lumen/DynamicFontOutline") return KIND_OUTLINE;
  if (shader->name() == "Lumen/DynamicFontShadow") return KIND_SHADOW;
  return KIND_NONE;
}

// A texture the software path can read, or null (sampled white, as the
// window samples its one white texel for an untextured material).
const Texture* readable(const Texture* t) {
  // The null test must come first, as the others read through the pointer. The length test lets
  // sample() index any texel without checking: a 2 x 2 texture needs at least 16 bytes.
  if (!t || t->destroyed() || t->format() != Texture::Format::RGBA32 || t->width() <= 0 || t->height() <= 0 ||
      t->data().size() < static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4)
    return nullptr;
  return t;
}

// GL_LINEAR with GL_CLAMP_TO_EDGE; the pixels keep their bottom row first,
// as they are uploaded, so v runs up the rows.
Rgba sample(const Texture* t, float u, float v) {
  if (!t) return {1, 1, 1, 1};
  const int w = t->width(), h = t->height();
  // Texel centres lie at half positions, hence the 0.5. With w = 4 and u = 0.5, x is 1.5, so
  // texels 1 and 2 are mixed half and half.
  const float x = u * static_cast<float>(w) - 0.5f, y = v * static_cast<float>(h) - 0.5f;
  const float fx0 = std::floor(x), fy0 = std::floor(y);
  const float fx = x - fx0, fy = y - fy0;
  // Clamping before the cast keeps far-off coordinates within int range. One texel of margin on
  // each side is enough, because texel() clamps again and both neighbours then become the same
  // edge texel, whatever the fraction.
  const int x0 = static_cast<int>(std::clamp(fx0, -1.0f, static_cast<float>(w))),
            y0 = static_cast<int>(std::clamp(fy0, -1.0f, static_cast<float>(h)));
  const std::uint8_t* data = t->data().data();
  auto texel = [&](int i, int j) {
    i = std::clamp(i, 0, w - 1);
    j = std::clamp(j, 0, h - 1);
    const std::uint8_t* p = data + (static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i)) * 4;
    return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  };
  // Row y0 is the one with the smaller v, so with rows stored bottom first "top" is the lower row
  // of the picture.
  const Rgba top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
  const Rgba bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

// A smooth step from 0 at edge.r to 1 at edge.g. With 0.45 and 0.55, a distance of 0.475 gives t =
// 0.25 and a result of about 0.156. The minimum width of 1e-4 prevents a division by zero when
// both edges are equal.
float band(float d, const Color& edge) {
  const float t = std::clamp((d - edge.r) / std::max(edge.g - edge.r, 1e-4f), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The renderer's property block wins over the material. Most callers ignore the result and fill
// out with a default beforehand.
bool colorOf(const MeshRenderer& r, const Material& m, int id, Color& out) {
  return r.propertyBlock().getColor(id, out) || m.findColor(id, out);
}

// Looks in the same order as colorOf(), and returns the fallback itself when neither place has the
// value.
float numberOf(const MeshRenderer& r, const Material& m, int id, float fallback) {
  float v = fallback;
  if (r.propertyBlock().getFloat(id, v) || m.findNumber(id, v)) return v;
  return fallback;
}

// What a call's fragments need, fixed for the whole call.
struct CallState {
  Kind kind = KIND_NONE;
  const Texture* main = nullptr;
  const Texture* alpha = nullptr;
  float scaleU = 1, scaleV = 1, offsetU = 0, offsetV = 0;
  Rgba tint{1, 1, 1, 1};
  bool pixelSnap = false;
  Color edge{0.45f, 0.55f, 0.1f, 3}, effectEdge{0.45f, 0.55f, 0.1f, 1}, effectColor{0, 0, 0, 1};
  bool effect = false;
  float effectU = 0, effectV = 0;
  Color outline{0, 0, 0, 0};
  float outlineU = 0, outlineV = 0;
  bool mask = false, stencilTest = false, premultiply = true;
  int stencilRef = 0, stencilComp = 0, srcBlend = 1, dstBlend = 10;
};

// Gathers everything shade() and fragment() need, so no property is looked up per pixel. Only the
// first renderer's property block is read, and its values then hold for all renderers of the call.
CallState stateOf(const DrawCall& call, const MeshRenderer& first) {
  static const int pixelSnap = ShaderProperty::id("PixelSnap");
  static const int edge = ShaderProperty::id("_EdgeParams");
  static const int effectEdge = ShaderProperty::id("_EffectEdgeParams");
  static const int effectParams = ShaderProperty::id("_EffectParams");
  static const int effectColor = ShaderProperty::id("_EffectColor");
  static const int outline = ShaderProperty::id("_Outline");
  static const int outlineSize = ShaderProperty::id("_OutlineSize");
  const Material& m = *call.material;
  CallState s;
  s.kind = kindOf(call.shader);
  s.main = readable(call.texture);
  const Vector2 scale = m.textureScaleById(ShaderProperty::mainTex());
  s.scaleU = scale.x;
  s.scaleV = scale.y;
  // A negative scale mirrors the texture, and the offset of 1 brings the result back into range:
  // with scale -1, u = 0.25 becomes -0.25 + 1 = 0.75.
  s.offsetU = scale.x < 0 ? 1.0f : 0.0f;
  s.offsetV = scale.y < 0 ? 1.0f : 0.0f;
  if (m.isKeywordEnabled("SPLIT_ALPHA")) s.alpha = readable(m.textureById(ShaderProperty::alphaTex()));
  if (call.tinted) s.tint = {call.tint.r, call.tint.g, call.tint.b, call.tint.a};
  s.pixelSnap = numberOf(first, m, pixelSnap, 0) != 0;
  if (s.kind == KIND_SDF) {
    colorOf(first, m, edge, s.edge);
    const bool glow = m.isKeywordEnabled("GLOW");
    // Glow takes precedence when both keywords are on. Only a shadow reads an offset; a glow keeps
    // zero and so stays centred on the glyph.
    const bool shadow = !glow && m.isKeywordEnabled("DROP_SHADOW");
    s.effect = glow || shadow;
    colorOf(first, m, effectEdge, s.effectEdge);
    colorOf(first, m, effectColor, s.effectColor);
    Color offset{0, 0, 0, 0};
    if (shadow) colorOf(first, m, effectParams, offset);
    s.effectU = offset.r;
    s.effectV = offset.g;
  } else if (s.kind == KIND_OUTLINE || s.kind == KIND_SHADOW) {
    colorOf(first, m, outline, s.outline);
    Color size{0, 0, 0, 0};
    colorOf(first, m, outlineSize, size);
    s.outlineU = size.r;
    s.outlineV = size.g;
  }
  s.mask = call.writesStencil;
  // A mask call writes the stencil and is never tested against it. A reference or comparison of 0
  // turns the test off.
  s.stencilTest = !s.mask && call.stencilRef != 0 && call.stencilComp != 0;
  s.stencilRef = call.stencilRef;
  s.stencilComp = call.stencilComp;
  s.srcBlend = call.srcBlend;
  s.dstBlend = call.dstBlend;
  // Factors that scale by the source alpha themselves take straight colour.
  s.premultiply = call.srcBlend != 5 && call.srcBlend != 9;
  return s;
}

// The glyph's coverage inside its atlas rectangle (carried in the vertex
// colour, with half an 8-bit step of slack).
float coverage(const CallState& s, float u, float v, const Rgba& rect) {
  const float slack = 0.5f / 255.0f;
  // The rectangle holds the lower u and v in r and g, the upper ones in b and a. Returning 0
  // outside it keeps the outline's shifted samples from picking up neighbouring glyphs in the
  // atlas.
  if (u < rect.r - slack || v < rect.g - slack || u > rect.b + slack || v > rect.a + slack) return 0;
  return sample(s.main, u, v).a;
}

// The premultiplied fragment of the call's program kind.
Rgba shade(const CallState& s, float u, float v, const Rgba& colour) {
  u = u * s.scaleU + s.offsetU;
  v = v * s.scaleV + s.offsetV;
  switch (s.kind) {
    case KIND_SPRITE: {
      Rgba c = sample(s.main, u, v);
      // With split alpha, the opacity comes from the red channel of the second texture and
      // replaces the main texture's own alpha.
      if (s.alpha) c.a = sample(s.alpha, u, v).r;
      c = c * colour * s.tint;
      return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
    case KIND_SDF: {
      const Rgba ink = colour * s.tint;
      const float a = band(sample(s.main, u, v).a, s.edge);
      Rgba p = Rgba{ink.r, ink.g, ink.b, 1} * a;
      if (s.effect) {
        const float e = band(sample(s.main, u + s.effectU, v + s.effectV).a, s.effectEdge);
        // The effect fills only what the glyph leaves open. With a glyph alpha of 0.25 and e = 0.5
        // it adds 0.5 * 0.75 = 0.375, for a total alpha of 0.625.
        p = p + Rgba{s.effectColor.r, s.effectColor.g, s.effectColor.b, 1} * (e * (1 - p.a));
      }
      // Scaling all four channels fades glyph and effect together and keeps the colour
      // premultiplied.
      return p * ink.a;
    }
    case KIND_OUTLINE: {
      // The vertex colour carries the atlas rectangle for this kind, so the ink can come from the
      // tint alone.
      const Rgba& ink = s.tint;
      const float a = coverage(s, u, v, colour);
      float o = a;
      // Sixteen steps of 0.39269908 radians make a full turn. Each direction is sampled at the
      // full and at half the outline size, and the strongest coverage wins, so thin strokes
      // between the centre and the rim are less easily missed.
      for (int i = 0; i < 16; ++i) {
        const float t = static_cast<float>(i) * 0.39269908f;
        const float du = std::cos(t) * s.outlineU, dv = std::sin(t) * s.outlineV;
        o = std::max(o, std::max(coverage(s, u + du, v + dv, colour), coverage(s, u + du * 0.5f, v + dv * 0.5f, colour)));
      }
      // The outline shows only where the glyph does not cover: with a = 0.25 and o = 1 it
      // contributes 0.75.
      const Rgba p = Rgba{ink.r, ink.g, ink.b, 1} * a + Rgba{s.outline.r, s.outline.g, s.outline.b, 1} * (o * (1 - a));
      return p * ink.a;
    }
    case KIND_SHADOW: {
      const Rgba ink = colour * s.tint;
      const float a = sample(s.main, u, v).a;
      // Sampling at minus the offset makes the shadow appear displaced by plus the offset in
      // texture space.
      const float shadow = sample(s.main, u - s.outlineU, v - s.outlineV).a;
      const Rgba p =
          Rgba{ink.r, ink.g, ink.b, 1} * a + Rgba{s.outline.r, s.outline.g, s.outline.b, 1} * (shadow * (1 - a));
      return p * ink.a;
    }
    default:
      return {};
  }
}

// The blend factor of a "SrcMode" / "DstMode" code, as glBlendFunc takes it.
Rgba factor(int code, const Rgba& src, const Rgba& dst) {
  switch (code) {
    case 0: return {0, 0, 0, 0};
    case 2: return dst;
    case 3: return src;
    case 4: return {1 - dst.r, 1 - dst.g, 1 - dst.b, 1 - dst.a};
    case 5: return {src.a, src.a, src.a, src.a};
    case 6: return {1 - src.r, 1 - src.g, 1 - src.b, 1 - src.a};
    case 7: return {dst.a, dst.a, dst.a, dst.a};
    case 8: return {1 - dst.a, 1 - dst.a, 1 - dst.a, 1 - dst.a};
    // The colour factor is limited by the room left in the destination alpha, while alpha itself
    // is added in full. With src.a = 0.8 and dst.a = 0.5, f is 0.5.
    case 9: {
      const float f = std::min(src.a, 1 - dst.a);
      return {f, f, f, 1};
    }
    case 10: return {1 - src.a, 1 - src.a, 1 - src.a, 1 - src.a};
    // Code 1 ends up here, and so does any code not listed above.
    default: return {1, 1, 1, 1};
  }
}

// The reference stands on the left of each comparison and the stored value on the right: code 4
// with reference 1 passes over a stored 2. Codes not listed pass.
bool stencilPasses(int comp, int ref, int stored) {
  switch (comp) {
    case 1: return false;
    case 2: return ref < stored;
    case 3: return ref == stored;
    case 4: return ref <= stored;
    case 5: return ref > stored;
    case 6: return ref != stored;
    case 7: return ref >= stored;
    default: return true;
  }
}

struct Corner {
  float x, y;  // pixels, y down
  float u, v;
  Rgba colour;
};

// Holds references to buffers owned by drawSoftware(). Both use the same pixel order, with four
// bytes per pixel in rgba and one in stencil.
struct Target {
  int width, height;
  std::vector<std::uint8_t>& rgba;
  std::vector<std::uint8_t>& stencil;
};

void fragment(const CallState& s, Target& target, int x, int y, float u, float v, const Rgba& colour) {
  const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width) + static_cast<std::size_t>(x);
  // Rejecting here, before shade(), spares the texture samples of clipped pixels.
  if (s.stencilTest && !stencilPasses(s.stencilComp, s.stencilRef, target.stencil[at])) return;
  Rgba p = shade(s, u, v, colour);
  if (s.mask) {
    // The mask writes its id wherever its shape covers, and no colour.
    if (p.a >= 0.01f) target.stencil[at] = static_cast<std::uint8_t>(s.stencilRef);
    return;
  }
  // Undoes the premultiplication for factors that apply the alpha themselves, which would
  // otherwise count twice: (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5). Zero alpha is handled apart
  // to avoid dividing by it.
  if (!s.premultiply) p = p.a > 0 ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Rgba{0, 0, 0, p.a};
  const Rgba src{std::clamp(p.r, 0.0f, 1.0f), std::clamp(p.g, 0.0f, 1.0f), std::clamp(p.b, 0.0f, 1.0f),
                 std::clamp(p.a, 0.0f, 1.0f)};
  std::uint8_t* px = target.rgba.data() + at * 4;
  const Rgba dst{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
  // With the default codes 1 and 10 this is source-over: a premultiplied (0.5, 0, 0, 0.5) on
  // opaque blue gives (0.5, 0, 0.5, 1).
  const Rgba out = src * factor(s.srcBlend, src, dst) + dst * factor(s.dstBlend, src, dst);
  px[0] = static_cast<std::uint8_t>(std::lround(std::clamp(out.r, 0.0f, 1.0f) * 255));
  px[1] = static_cast<std::uint8_t>(std::lround(std::clamp(out.g, 0.0f, 1.0f) * 255));
  px[2] = static_cast<std::uint8_t>(std::lround(std::clamp(out.b, 0.0f, 1.0f) * 255));
  px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out.a, 0.0f, 1.0f) * 255));
}

// The cross product of a→b with a→point: zero on the line, with a sign that tells the side. For a
// third corner it is twice the signed area, such as 16 for (0,0), (4,0), (0,4).
float edgeFrom(const Corner& a, const Corner& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Which side of a→b a point lies on, worked out from the same end whichever
// way round the edge is walked, so that two triangles sharing an edge get
// exactly opposite answers and no pixel on it falls between them.
float edge(const Corner& a, const Corner& b, float x, float y) {
  const bool forward = a.y < b.y || (a.y == b.y && a.x < b.x);
  return forward ? edgeFrom(a, b, x, y) : -edgeFrom(b, a, x, y);
}

// A pixel centre on an edge belongs to one of the two triangles that share
// it, so that a quad's diagonal is not blended twice.
bool owns(const Corner& a, const Corner& b) { return b.y > a.y || (b.y == a.y && b.x < a.x); }

void triangle(const CallState& s, Target& target, Corner a, Corner b, Corner c) {
  float area = edge(a, b, c.x, c.y);
  // Degenerate triangles cover nothing and would leave no usable weights; NaN or infinite corners
  // are dropped before the bounds are cast to int.
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    // Swapping two corners gives every triangle the same winding, so mirrored meshes are drawn too
    // and the inside test needs only one sign.
    std::swap(b, c);
    area = -area;
  }
  // The bounding box is cut to the target, which keeps every index used by fragment() within the
  // buffers.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(target.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(target.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  // With one winding, two neighbours on either side of a shared edge walk it in opposite
  // directions, and owns() is true for exactly one of them.
  const bool ownBC = owns(b, c), ownCA = owns(c, a), ownAB = owns(a, b);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Each weight is measured against the edge opposite its corner, so it grows towards that
      // corner and is zero on that edge.
      const float wa = edge(b, c, px, py), wb = edge(c, a, px, py), wc = edge(a, b, px, py);
      if (wa < 0 || wb < 0 || wc < 0) continue;
      if ((wa == 0 && !ownBC) || (wb == 0 && !ownCA) || (wc == 0 && !ownAB)) continue;
      // Dividing by the sum of the weights, not by the area, makes the shares add up to 1 despite
      // rounding.
      const float sum = wa + wb + wc;
      if (sum <= 0) continue;
      const float ka = wa / sum, kb = wb / sum, kc = wc / sum;
      fragment(s, target, x, y, a.u * ka + b.u * kb + c.u * kc, a.v * ka + b.v * kb + c.v * kc,
               a.colour * ka + b.colour * kb + c.colour * kc);
    }
}

}  // namespace

void drawSoftware(const RenderQueue& queue, int width, int height, std::vector<std::uint8_t>& rgba) {
  // A size that is not positive leaves the output empty. Otherwise the picture starts as black,
  // and the loop below makes it opaque.
  rgba.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4, 0);
  if (width <= 0 || height <= 0) return;
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  // Starts at 0 and is never cleared between calls, so a mask's id stays until another mask
  // overwrites it.
  std::vector<std::uint8_t> stencil(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  Target target{width, height, rgba, stencil};
  std::vector<Corner> corners;
  const auto& renderers = queue.renderers();
  for (const DrawCall& call : queue.drawCalls()) {
    if (call.rendererCount <= 0 || kindOf(call.shader) == KIND_NONE) continue;
    const CallState state = stateOf(call, *renderers[call.firstRenderer]);
    for (int k = 0; k < call.rendererCount; ++k) {
      const MeshRenderer& r = *renderers[call.firstRenderer + static_cast<std::uint32_t>(k)];
      const Mesh& mesh = *r.meshFilter()->mesh();
      const Matrix4x4& m = r.sceneObject().transform().localToWorldMatrix();
      const auto& vs = mesh.vertices();
      const auto& uvs = mesh.uvs();
      const auto& colours = mesh.colors();
      corners.clear();
      for (std::size_t i = 0; i < vs.size(); ++i) {
        Vector3 p = m.multiplyPoint(vs[i]);
        if (state.pixelSnap) {
          // Rounds to whole pixels after the transform: 2.5 becomes 3 and -2.5 becomes -2. World z
          // is not used at all, since the order of drawing alone decides what lies on top.
          p.x = std::floor(p.x + 0.5f);
          p.y = std::floor(p.y + 0.5f);
        }
        // Meshes may have fewer texture coordinates or colours than vertices; the rest get (0, 0)
        // and opaque white, which leaves the sampled colour unchanged.
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
        const Rgba c = i < colours.size() ? Rgba{colours[i].r / 255.0f, colours[i].g / 255.0f, colours[i].b / 255.0f,
                                                 colours[i].a / 255.0f}
                                          : Rgba{1, 1, 1, 1};
        // World y runs up from the screen's top edge; pixels run down.
        corners.push_back(Corner{p.x, -p.y, uv.x, uv.y, c});
      }
      const auto& t = mesh.triangles();
      // One or two indices left over at the end are ignored.
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const auto n = corners.size();
        // A triangle with an index outside the vertices is skipped whole. Negative values are
        // tested first, since casting them to an unsigned type would turn them into huge ones.
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || static_cast<std::size_t>(t[i]) >= n ||
            static_cast<std::size_t>(t[i + 1]) >= n || static_cast<std::size_t>(t[i + 2]) >= n)
          continue;
        triangle(state, target, corners[t[i]], corners[t[i + 1]], corners[t[i + 2]]);
      }
    }
  }
}

}  // namespace host::engine
