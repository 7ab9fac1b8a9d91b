/*
 * Draws text from a glyph texture that the engine fills on demand and may rebuild. fillTextField()
 * decodes and shapes the text, requests characters it has not seen, refreshes its copy of the
 * texture, lays the text out and writes the mesh. When the engine rebuilds the texture,
 * onRebuild() copies it again and redraws managed fields, whose meshes hold outdated coordinates.
 * The copy feeds two sets of materials, one plain and one for glow, for which ModifyMesh() widens
 * the quads. Layout buffers are shared between instances.
 */
#include "display/text/DynamicBitmapFont.h"
#include "display/text/LineAlign.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/core/Lumen.h"
#include "display/display/Helpers.h"
#include "display/display/MaterialManager.h"
#include "display/text/BitmapFont.h"
#include "display/text/CharLocationInfo.h"
#include "display/text/TextField.h"
#include "display/text/TextStyle.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "host/engine/Color.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Texture.h"
#include "host/font/DynamicFonts.h"
#include "host/font/IDynamicFont.h"
#include "host/shaping/Shapers.h"

namespace lumen::text {

using host::engine::Color;
using host::engine::Vector2;
using host::engine::Vector3;
using host::font::CharacterInfo;

namespace {

std::vector<std::vector<CharLocationInfo*>*>& sLines() {
  static std::vector<std::vector<CharLocationInfo*>*> lines;
  return lines;
}

std::u32string& sText() {
  static std::u32string text;
  return text;
}

Vector2 uvOf(const host::font::TexCoord& t) { return Vector2{t.u, t.v}; }

float length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// The material managers must exist before syncTexture(), which binds the new texture to both. The
// listener is added last, so a rebuild finds the object complete.
DynamicBitmapFont::DynamicBitmapFont() {
  mDynamicSystemFont = host::font::makeDynamicFont(getDeviceFont(), mSize);
  mLineHeight = mDynamicSystemFont->lineHeight();
  mManagedFields.reserve(64);
  mMaterialManager = std::make_unique<MaterialManager>(core::Lumen::SHADER_FONT_DYNAMIC);
  mOutlineMaterialManager = std::make_unique<MaterialManager>(core::Lumen::SHADER_FONT_DYNAMIC_OUTLINE);
  syncTexture();
  host::font::IDynamicFont::addRebuiltListener(
      host::font::IDynamicFont::RebuiltListener(this, &DynamicBitmapFont::onRebuild));
}

DynamicBitmapFont::~DynamicBitmapFont() { dispose(); }

// Returns a reference, so a static empty string stands in once dispose() has released the font.
const std::string& DynamicBitmapFont::name() const {
  static const std::string none;
  return mDynamicSystemFont ? mDynamicSystemFont->name() : none;
}

// Takes effect once; the destructor may call it again. The listener goes first, so no rebuild
// reaches a font being taken apart, and it must name the same object and method as in the
// constructor to be found.
void DynamicBitmapFont::dispose() {
  if (mDisposed) return;
  mDisposed = true;
  host::font::IDynamicFont::removeRebuiltListener(
      host::font::IDynamicFont::RebuiltListener(this, &DynamicBitmapFont::onRebuild));
  mDynamicSystemFont.reset();
  mManagedFields.clear();
  reset();
  mMaterialManager->dispose();
  mOutlineMaterialManager->dispose();
  if (mTexture) mTexture->destroy();
}

void DynamicBitmapFont::reset() { mUniqueChars.clear(); }

void DynamicBitmapFont::applyStyle(TextField&) {
  throw foundation::errors::Error("Not implemented", "DynamicBitmapFont");
}

// The glyph texture as an engine texture, refreshed in place when the engine
// changed its pixels.
void DynamicBitmapFont::syncTexture() {
  if (!mDynamicSystemFont) return;
  const std::uint64_t generation = mDynamicSystemFont->textureGeneration();
  // An unchanged generation means that the pixels copied last time are still current.
  if (mTexture && generation == mTextureGeneration) return;
  mTextureGeneration = generation;
  mDynamicSystemFont->copyRgbaPixels(mRgba);
  const int w = mDynamicSystemFont->textureWidth(), h = mDynamicSystemFont->textureHeight();
  // Created once and later refilled in place, so both materials keep pointing at the same texture.
  if (!mTexture) {
    mTexture = host::engine::Texture::fromPixels(w, h, mRgba, host::engine::Texture::RowOrder::TopRowFirst);
    mTexture->setName(name());
    mMaterialManager->getSharedMaterial()->setMainTexture(mTexture);
    mOutlineMaterialManager->getSharedMaterial()->setMainTexture(mTexture);
  } else {
    mTexture->replacePixels(w, h, mRgba, host::engine::Texture::RowOrder::TopRowFirst);
  }
}

// The list holds each field once and does not own it; a field has to be removed before it is
// destroyed.
void DynamicBitmapFont::addManagedTextfield(TextField* field) {
  if (std::find(mManagedFields.begin(), mManagedFields.end(), field) == mManagedFields.end())
    mManagedFields.push_back(field);
}

void DynamicBitmapFont::removeManagedTextfield(TextField* field) {
  auto it = std::find(mManagedFields.begin(), mManagedFields.end(), field);
  if (it != mManagedFields.end()) mManagedFields.erase(it);
}

// The style picks the manager, since glow needs the outline shader; blend mode and mask then pick
// the material within it.
void DynamicBitmapFont::updateMaterialForTextfield(TextField& field) {
  const TextStyle* style = field.style();
  MaterialManager& manager =
      style != nullptr && style->type == TextStyle::STYLE_GLOW ? *mOutlineMaterialManager : *mMaterialManager;
  if (field.drawMode() == display::DisplayObject::DRAW_MODE_REGULAR)
    field.renderer().setSharedMaterial(manager.getSharedMaterial(field.blendMode()));
  else
    field.renderer().setSharedMaterial(manager.getMaterialForMaskID(field.blendMode(), field.maskId()));
}

// The ranges from 0xfb50 on are presentation forms, so text that is already shaped counts too.
bool DynamicBitmapFont::hasArabicGlyphs(std::u32string_view text) {
  for (char32_t c : text)
    if ((c >= 0x600 && c <= 0x6ff) || (c >= 0x750 && c <= 0x77f) || (c >= 0xfb50 && c <= 0xfc3f) ||
        (c >= 0xfe70 && c <= 0xfefc))
      return true;
  return false;
}

void DynamicBitmapFont::onRebuild(host::font::IDynamicFont& font) {
  // The listener hears of every dynamic font, so events from others are dropped.
  if (&font != mDynamicSystemFont.get()) return;
  // With the engine's table empty, all characters seen so far are requested again before the
  // texture is copied.
  if (font.characterInfo().empty() && !mUniqueChars.empty()) font.requestCharacters(mUniqueChars, mSize, mFontStyle);
  syncTexture();
  // Recomposing may switch fields to another font, which edits the list.
  const std::vector<TextField*> fields = mManagedFields;
  for (TextField* field : fields) {
    // The field being filled reads its glyph data after the request that caused the rebuild, and a
    // field already waiting for a redraw will pick up the new data then.
    if (field == mCurTextField || field->requiresRedraw()) continue;
    if (std::find(mManagedFields.begin(), mManagedFields.end(), field) == mManagedFields.end()) continue;
    field->redraw();
  }
}

// Same procedure as BitmapFont::arrangeChars(), but on the engine's metrics for mSize: fontSize 48
// with mSize 24 gives scale 2, so a width of 200 becomes 100. The result is pooled and valid until
// the next recharge.
DynamicBitmapFont::Locations& DynamicBitmapFont::arrangeChars(float width, float height, std::u32string_view text,
                                                              float fontSize, std::string_view hAlign,
                                                              std::string_view vAlign, bool autoScale, float leading,
                                                              float forceLineHeight) {
  auto& lines = sLines();
  if (text.empty()) {
    CharLocationInfo::rechargePool();
    lines.clear();
    return *CharLocationInfo::vectorFromPool();
  }
  const float size = static_cast<float>(mSize);
  if (fontSize < 0) fontSize = -fontSize * size;
  float scale = 1, containerWidth = 0, containerHeight = 0, lineHeight = 0, penY = 0;
  CharacterInfo info;
  for (;;) {
    CharLocationInfo::rechargePool();
    lines.clear();
    scale = fontSize / size;
    containerWidth = width / scale;
    containerHeight = height / scale;
    lineHeight = forceLineHeight != 0 ? forceLineHeight / scale : static_cast<float>(mLineHeight);
    bool finished = false;
    penY = 0;
    if (lineHeight <= containerHeight) {
      finished = wrapLines(
          lines, text, false, containerWidth, containerHeight, lineHeight, leading, autoScale, penY,
          [] { return CharLocationInfo::vectorFromPool(); },
          [&](char32_t c, float penX, float y) {
            PlacedGlyph<CharLocationInfo> placed;
            // info is reused for every character, so the pool has to store a copy. A character the
            // font cannot supply returns the default PlacedGlyph.
            if (mDynamicSystemFont->getCharacterInfo(c, info, mSize, mFontStyle)) {
              placed.loc = CharLocationInfo::instanceFromPool(info);
              placed.loc->x = penX;
              // Here y is the baseline, mSize below the top of the line; fillTextField() puts minY
              // and maxY around it.
              placed.loc->y = y + size;
              placed.advance = static_cast<float>(info.advance);
              placed.width = static_cast<float>(info.glyphWidth());
            }
            return placed;
          },
          // Ideographs need no blank to be cut between.
          [](char32_t c) { return static_cast<int>(c) >= CJK_START_CODE; });
    }
    // (A size too large to step down by 1 ends the loop as well.)
    if (autoScale && !finished && fontSize > 3 && fontSize - 1 != fontSize) {
      fontSize -= 1;
      continue;
    }
    break;
  }

  Locations& result = *CharLocationInfo::vectorFromPool();
  alignLines(
      lines, result, containerWidth, containerHeight, penY + lineHeight, hAlign, vAlign, mOffsetX, mOffsetY, scale,
      [](const CharLocationInfo& last) {
        return last.x - static_cast<float>(last.chrInfo.minX) + static_cast<float>(last.chrInfo.advance);
      },
      [](const CharLocationInfo& loc) { return loc.chrInfo.glyphWidth() >= 1; });
  return result;
}

void DynamicBitmapFont::fillTextField(TextField& field, float width, float height, float, float,
                                      std::string_view text, float fontSize, std::string_view hAlign,
                                      std::string_view vAlign, bool autoScale, bool, float leading,
                                      float lineHeight) {
  if (mDisposed) return;
  // Lets onRebuild() skip this field if the request below makes the engine rebuild the texture.
  mCurTextField = &field;
  std::u32string& t = sText();
  BitmapFont::decodeUtf8(text, t);
  // Shaping replaces characters by their joined forms, so it must come before the request, which
  // has to name the code points that are really drawn.
  if (hasArabicGlyphs(t)) t = host::shaping::arabicShaper().shape(t, true, false);

  const std::size_t before = mUniqueChars.size();
  for (char32_t c : t)
    if (std::u32string_view(mUniqueChars.data(), before).find(c) == std::u32string_view::npos) mUniqueChars.push_back(c);
  // One new character is enough to request the entire set, so the characters of texts drawn
  // earlier are asked for again too.
  if (mUniqueChars.size() != before) mDynamicSystemFont->requestCharacters(mUniqueChars, mSize, mFontStyle);
  // Adding glyphs can change the pixels, and the copy must be current before the mesh refers to
  // it.
  syncTexture();

  Locations& glyphs =
      arrangeChars(width, height, t, fontSize, hAlign, vAlign, autoScale, std::max(leading, 0.f), lineHeight);

  auto& vertices = display::Helpers::vertices();
  auto& uvs = display::Helpers::uvs();
  auto& triangles = display::Helpers::triangles();
  vertices.clear();
  uvs.clear();
  triangles.clear();
  const std::size_t count = glyphs.size();
  // Six vertices per glyph rather than four, because ModifyMesh() takes them in threes and moves
  // the corners of each triangle separately.
  if (vertices.capacity() < 6 * count) vertices.reserve(6 * count);
  if (uvs.capacity() < 6 * count) uvs.reserve(6 * count);
  if (triangles.capacity() < 6 * count) triangles.reserve(6 * count);
  const float xAlign = field.xAlign(), yAlign = field.yAlign();
  float lastScale = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const CharLocationInfo& loc = *glyphs[k];
    const CharacterInfo& ci = loc.chrInfo;
    const float s = loc.scale;
    lastScale = s;
    const float px = loc.x - xAlign, py = yAlign - loc.y;
    // The metrics are relative to the pen and the baseline, with y up: minX 1, maxX 9, scale 2 and
    // px 10 give l 12 and r 28.
    const float l = static_cast<float>(ci.minX) * s + px, r = static_cast<float>(ci.maxX) * s + px;
    const float top = static_cast<float>(ci.maxY) * s + py, bot = static_cast<float>(ci.minY) * s + py;
    vertices.insert(vertices.end(), {Vector3{l, top, 0}, Vector3{r, top, 0}, Vector3{r, bot, 0}, Vector3{r, bot, 0},
                                     Vector3{l, bot, 0}, Vector3{l, top, 0}});
    uvs.insert(uvs.end(), {uvOf(ci.uvTopLeft), uvOf(ci.uvTopRight), uvOf(ci.uvBottomRight), uvOf(ci.uvBottomRight),
                           uvOf(ci.uvBottomLeft), uvOf(ci.uvTopLeft)});
    const int b = static_cast<int>(6 * k);
    triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 3, b + 4, b + 5});
  }

  const TextStyle* style = field.style();
  const bool glow = style != nullptr && style->type == TextStyle::STYLE_GLOW;
  auto& colors32 = display::Helpers::colors32();
  if (glow) {
    auto& colors = display::Helpers::colors();
    colors.clear();
    // The glow is 3 font units wide and so grows with the text; with no glyphs the factor is 1.
    const float glowSize = 3 * (count > 0 ? lastScale : 1);
    const Vector2 outline = ModifyMesh(vertices, uvs, colors, glowSize);
    colors32.clear();
    for (const Color& c : colors) {
      // Clamps and rounds to the nearest byte, so 0.5 becomes 128. The channels hold texture
      // coordinates here, not a visible color.
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
      colors32.push_back(host::engine::Color32{byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
    field.propertyBlock().setColor("_Outline", Color{static_cast<float>((style->color >> 16) & 0xff) / 255.f,
                                                     static_cast<float>((style->color >> 8) & 0xff) / 255.f,
                                                     static_cast<float>(style->color & 0xff) / 255.f, 1});
    field.propertyBlock().setColor("_OutlineSize", Color{outline.x, outline.y, 0, 0});
    field.applyProperties();
  }
  host::engine::Mesh& mesh = field.mesh();
  mesh.clear();
  mesh.setVertices(vertices);
  mesh.setUVs(uvs);
  mesh.setTriangles(triangles);
  if (glow) mesh.setColors(colors32);
  CharLocationInfo::rechargePool();
  mCurTextField = nullptr;
}

// Widens each triangle by glowInPixels on every side and moves its texture coordinates to match,
// so the glyph keeps its size within a larger quad. Each vertex gets the original uv bounds,
// appended to colors, which the caller must have emptied. The return value is the uv shift of the
// last vertex handled, or 0, 0 without a full triangle.
Vector2 DynamicBitmapFont::ModifyMesh(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                      std::vector<Color>& colors, float glowInPixels) {
  Vector2 result{0, 0};
  const std::size_t n = std::min(vertices.size(), uvs.size());
  // The n >= 3 test keeps the unsigned n - 3 from wrapping round. Leftover vertices that form no
  // triangle stay as they are.
  for (std::size_t i = 0; n >= 3 && i <= n - 3; i += 3) {
    const Vector2 p1{vertices[i].x, vertices[i].y}, p2{vertices[i + 1].x, vertices[i + 1].y},
        p3{vertices[i + 2].x, vertices[i + 2].y};
    const Vector2 t1 = uvs[i], t2 = uvs[i + 1], t3 = uvs[i + 2];
    const Vector2 e1{p2.x - p1.x, p2.y - p1.y}, e2{p3.x - p2.x, p3.y - p2.y};
    const float l1 = length(e1), l2 = length(e2);
    // How close each edge is to horizontal, from 0 to 1. An edge of no length counts as 0, which
    // avoids a division by zero.
    const float h1 = l1 > 0 ? std::fabs(e1.x / l1) : 0, h2 = l2 > 0 ? std::fabs(e2.x / l2) : 0;
    Vector2 X, Y, tX, tY;
    // The flatter edge serves as the x axis and the other as the y axis, each with its own uv
    // step, so a glyph stored turned or mirrored in the texture works too.
    if (h1 > h2) {
      X = e1;
      tX = Vector2{t2.x - t1.x, t2.y - t1.y};
      Y = e2;
      tY = Vector2{t3.x - t2.x, t3.y - t2.y};
    } else {
      X = e2;
      tX = Vector2{t3.x - t2.x, t3.y - t2.y};
      Y = e1;
      tY = Vector2{t2.x - t1.x, t2.y - t1.y};
    }
    // Taken before the loop below moves the coordinates, so the bounds are those of the glyph
    // itself.
    const Vector2 tMin{std::min({t1.x, t2.x, t3.x}), std::min({t1.y, t2.y, t3.y})};
    const Vector2 tMax{std::max({t1.x, t2.x, t3.x}), std::max({t1.y, t2.y, t3.y})};
    // Center of the triangle's bounding box. Both triangles of a glyph have the same one, so their
    // common corners move the same way.
    const Vector2 c{(std::min({p1.x, p2.x, p3.x}) + std::max({p1.x, p2.x, p3.x})) / 2,
                    (std::min({p1.y, p2.y, p3.y}) + std::max({p1.y, p2.y, p3.y})) / 2};
    const Color rect{tMin.x, tMin.y, tMax.x, tMax.y};
    const float lx = length(X), ly = length(Y);
    for (std::size_t k = i; k < i + 3; ++k) {
      Vector3& v = vertices[k];
      const float ox = v.x > c.x ? glowInPixels : -glowInPixels;
      const float oy = v.y > c.y ? glowInPixels : -glowInPixels;
      v = Vector3{v.x + ox, v.y + oy, 0};
      const Vector2 before = uvs[k];
      Vector2& t = uvs[k];
      if (lx > 0) {
        // Makes up for the direction of the edge: the second triangle of a glyph runs from right
        // to left, and its uv step is reversed with it.
        const float sx = X.x > 0 ? 1.f : -1.f;
        // An edge 20 long with a uv step of 0.1 and an ox of 3 shifts t.x by 0.015.
        t.x += tX.x / lx * ox * sx;
        t.y += tX.y / lx * ox * sx;
      }
      if (ly > 0) {
        const float sy = Y.y > 0 ? 1.f : -1.f;
        t.x += tY.x / ly * oy * sy;
        t.y += tY.y / ly * oy * sy;
      }
      colors.push_back(rect);
      result = Vector2{std::fabs(t.x - before.x), std::fabs(t.y - before.y)};
    }
  }
  return result;
}

}  // namespace lumen::text
