/*
 * Turns an XML font description and its glyph texture into glyph metrics, lays out text with them
 * and emits a mesh or a sprite of images. Construction goes through build(), which parses the XML
 * before it creates the material. Drawing decodes UTF-8 into a shared buffer, then arrangeChars()
 * wraps, shrinks and aligns it into pooled locations, which the caller converts and gives back by
 * recharging the pool. Line list, text buffer, pool and Helpers buffers are shared by all
 * instances, so one layout must be used up before the next begins.
 */
#include "display/text/BitmapFont.h"
#include "display/text/LineAlign.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <string>

#include "display/core/Lumen.h"
#include "display/display/Helpers.h"
#include "display/display/Image.h"
#include "display/display/MaterialManager.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapChar.h"
#include "display/text/CharLocation.h"
#include "display/text/MiniBitmapFont.h"
#include "display/text/TextField.h"
#include "display/text/TextStyle.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/XmlReader.h"

namespace lumen::text {

using foundation::geom::Rectangle;
using host::engine::Vector2;
using host::engine::Vector3;

namespace {

// The vectors belong to the CharLocation pool, so this list must be cleared whenever the pool is
// recharged, or it would keep pointers to reused vectors.
std::vector<std::vector<CharLocation*>*>& sLines() {
  static std::vector<std::vector<CharLocation*>*> lines = [] {
    std::vector<std::vector<CharLocation*>*> v;
    v.reserve(64);
    return v;
  }();
  return lines;
}

// Decoded text of hasChars(), fillTextField() and createSprite(). arrangeChars() receives a view
// into it, so nothing may decode another text until that layout is done.
std::u32string& sText() {
  static std::u32string text;
  return text;
}

std::string_view trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

[[noreturn]] void badNumber(std::string_view attribute, std::string_view text) {
  throw vantrel::misc::XMLParseError("Font attribute " + std::string(attribute) + " is not a number: \"" +
                                     std::string(text) + "\"");
}

// from_chars ignores the locale but takes no leading plus, so one is stripped here. "+-5" keeps
// its plus and is therefore rejected.
float parseDecimal(std::string_view attribute, std::string_view text) {
  std::string_view t = trim(text);
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  float value = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // The entire trimmed text must be consumed, so "12px" fails, and isfinite drops "inf" and "nan",
  // which from_chars accepts.
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value))
    badNumber(attribute, text);
  return value;
}

// Same rules as parseDecimal() but for whole numbers: "12.5" stops at the point and throws, as
// does a value outside the range of int.
int parseInteger(std::string_view attribute, std::string_view text) {
  std::string_view t = trim(text);
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  int value = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) badNumber(attribute, text);
  return value;
}

const char* required(host::engine::XmlReader& reader, std::string_view attribute) {
  const char* v = reader.getAttribute(attribute);
  if (v == nullptr)
    throw vantrel::misc::XMLParseError("Font attribute " + std::string(attribute) + " is missing");
  return v;
}

// Closes the reader also when an exception passes.
struct ReaderCloser {
  host::engine::XmlReader& reader;
  ~ReaderCloser() { reader.close(); }
};

}  // namespace

// Each malformed byte yields one U+FFFD and decoding resumes at the very next byte, so a broken
// sequence cannot swallow valid text after it. E2 82 at the end of the text gives two U+FFFD.
void BitmapFont::decodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    int len = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      len = 2;
      cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      len = 3;
      cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      len = 4;
      cp = c & 0x07;
    }
    // The length test guards the reads of s[i + k] below. A stray continuation byte leaves len at
    // 0 and fails here too.
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((s[i + k] & 0xc0) != 0x80) ok = false;
      // E2 82 AC goes through 0x02 and 0x82 to 0x20ac, the euro sign.
      cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    if (ok) {
      // The smallest value that needs len bytes; anything lower is an overlong form, such as C0 80
      // for 0. Surrogates are refused as well.
      const char32_t minimum = len == 2 ? 0x80 : (len == 3 ? 0x800 : 0x10000);
      ok = cp >= minimum && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff);
    }
    if (!ok) {
      out.push_back(0xfffd);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
}

BitmapFont::BitmapFont() : BitmapFont(MiniBitmapFont::texture(), MiniBitmapFont::xml()) {}

BitmapFont::BitmapFont(TexturePtr texture, std::optional<std::string_view> fontXml) {
  build(std::move(texture), fontXml);
}

// Leaves mMaterialManger and mMaterial null, so build() must have run before materialManager() or
// updateMaterialForTextfield() is used.
BitmapFont::BitmapFont(Deferred) {}

// The order matters: parsing needs mTexture to cut out the glyphs, and setMainTexture() needs both
// the texture and the material.
void BitmapFont::build(TexturePtr texture, std::optional<std::string_view> fontXml) {
  if (texture && !fontXml) throw foundation::errors::ArgumentError("fontXml cannot be null!", "BitmapFont");
  // Giving neither argument selects the built-in font. A description without a texture is accepted
  // below and yields glyphs with metrics only.
  if (!texture && !fontXml) {
    mTexture = MiniBitmapFont::texture();
    parseFontXml(MiniBitmapFont::xml());
  } else {
    mTexture = std::move(texture);
    parseFontXml(*fontXml);
  }
  mMaterialManger = std::make_unique<MaterialManager>(core::Lumen::SHADER_FONT_NORMAL);
  mMaterial = mMaterialManger->getSharedMaterial();
  setMainTexture(*mMaterial);
  mMaterial->setFloat("PixelSnap", 1);
}

// Defined here because the header only declares MaterialManager, and unique_ptr needs the full
// type to destroy it.
BitmapFont::~BitmapFont() = default;

void BitmapFont::setMainTexture(host::engine::Material& material) const {
  if (!mTexture) return;
  auto* concrete = dynamic_cast<textures::ConcreteTexture*>(mTexture->concrateTexture());
  if (concrete != nullptr && concrete->wrapper()) material.setMainTexture(concrete->wrapper()->mainTex());
}

void BitmapFont::dispose() {
  if (mMaterialManger) mMaterialManger->dispose();
  if (mTexture) mTexture->dispose();
}

// Divides by mScale as it stands at the call, so the scale must have been read before any metric.
float BitmapFont::requiredNumber(host::engine::XmlReader& reader, std::string_view attribute) const {
  return parseDecimal(attribute, required(reader, attribute)) / mScale;
}

void BitmapFont::parseFontInfo(host::engine::XmlReader& reader) {
  const char* face = reader.getAttribute("face");
  if (face != nullptr) mName = face;
  if (const char* scale = reader.getAttribute("scale")) {
    // A divisor of 0 or below would turn every metric into infinities.
    const float value = parseDecimal("scale", scale);
    if (!(value > 0)) throw vantrel::misc::XMLParseError("Font scale must be positive: \"" + std::string(scale) + "\"");
    mScale *= value;
  }
  // Read after the scale so that it is divided by it: size 32 with scale 2 gives mSize 16.
  mSize = requiredNumber(reader, "size");
}

// Walks the elements in document order and applies mScale as it goes, so info has to precede
// common and chars for its scale to count.
void BitmapFont::parseFontXml(std::string_view xml) {
  mScale = 1;
  host::engine::XmlReader reader(xml);
  ReaderCloser closer{reader};
  while (reader.read()) {
    const std::string_view element = reader.localName();
    if (element == "info") {
      parseFontInfo(reader);
    } else if (element == "common") {
      mLineHeight = requiredNumber(reader, "lineHeight");
      mBaseline = requiredNumber(reader, "base");
    } else if (element == "chars") {
      // Glyph positions are relative to the texture's frame, so its origin is added to each
      // region; without a frame it counts as 0.
      const Rectangle* frame = mTexture ? mTexture->frame() : nullptr;
      const float frameX = frame ? frame->x : 0, frameY = frame ? frame->y : 0;
      const int count = parseInteger("count", required(reader, "count"));
      // Kept outside the loop, so an attribute that a glyph omits retains the value from the glyph
      // before it.
      int id = 0;
      float x = 0, y = 0, w = 0, h = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
      for (int k = 0; k < count && reader.read(); ++k) {
        for (bool more = reader.moveToFirstAttribute(); more; more = reader.moveToNextAttribute()) {
          const std::string_view key = reader.attributeName(), value = reader.attributeValue();
          if (key == "id")
            id = parseInteger(key, value);
          else if (key == "x")
            x = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "y")
            y = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "width")
            w = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "height")
            h = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "xoffset")
            xOffset = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "yoffset")
            yOffset = static_cast<float>(parseInteger(key, value)) / mScale;
          else if (key == "xadvance")
            xAdvance = static_cast<float>(parseInteger(key, value)) / mScale;
        }
        // An x of 64 with scale 2 and a frame x of 10 gives a region starting at 42.
        Rectangle region(frameX + x, frameY + y, w, h);
        std::shared_ptr<textures::LumenTexture> glyphTexture;
        if (mTexture) glyphTexture = textures::LumenTexture::fromTexture(mTexture, &region);
        addChar(id, std::make_shared<BitmapChar>(id, std::move(glyphTexture), xOffset, yOffset, xAdvance));
      }
    } else if (element == "kernings") {
      const int count = parseInteger("count", required(reader, "count"));
      for (int k = 0; k < count && reader.read(); ++k) {
        // Kerning pairs are read for their format only; the font keeps none.
        if (const char* v = reader.getAttribute("first")) (void)parseInteger("first", v);
        if (const char* v = reader.getAttribute("second")) (void)parseInteger("second", v);
        if (const char* v = reader.getAttribute("amount")) (void)parseDecimal("amount", v);
      }
    }
  }
}

// A second glyph for the same code replaces the first. Pointers from getChar() and pooled
// locations do not keep a replaced glyph alive.
void BitmapFont::addChar(int code, std::shared_ptr<BitmapChar> glyph) { mChars[code] = std::move(glyph); }

BitmapChar* BitmapFont::getChar(int code) const {
  auto it = mChars.find(code);
  return it == mChars.end() ? nullptr : it->second.get();
}

// Appends in ascending order of code and does not clear result first.
std::vector<int>& BitmapFont::getCharIDs(std::vector<int>& result) const {
  for (const auto& [code, glyph] : mChars) result.push_back(code);
  return result;
}

// True for empty text. Line breaks and both kinds of space need no glyph, but a tab does.
bool BitmapFont::hasChars(std::string_view text) {
  std::u32string& t = sText();
  decodeUtf8(text, t);
  for (char32_t c : t) {
    if (c == CHAR_NEWLINE || c == CHAR_CARRIAGE_RETURN || c == CHAR_SPACE || c == CHAR_SPACE_UNCODE) continue;
    if (getChar(static_cast<int>(c)) == nullptr) return false;
  }
  return true;
}

// Works in font units by dividing the box by scale: width 100 at size 28 with mSize 14 gives scale
// 2 and a containerWidth of 50. With autoScale the loop retries one size smaller until wrapLines()
// reports that the text fits.
BitmapFont::Locations& BitmapFont::arrangeChars(float width, float height, std::u32string_view text, float fontSize,
                                                std::string_view hAlign, std::string_view vAlign, bool autoScale,
                                                bool, float leading, float forceLineHeight, float xAdvance) {
  auto& lines = sLines();
  if (text.empty()) {
    CharLocation::rechargePool();
    lines.clear();
    return *CharLocation::vectorFromPool();
  }
  // A negative size is a multiple of the font's own: -1 gives mSize, -2 twice that.
  if (fontSize < 0) fontSize = -fontSize * mSize;
  float scale = 1, containerWidth = 0, containerHeight = 0, lineHeight = 0, penY = 0;
  for (;;) {
    // Each attempt discards the locations of the one before. Pool and line list are reset together
    // because the lines point into the pool.
    CharLocation::rechargePool();
    lines.clear();
    scale = fontSize / mSize;
    containerWidth = width / scale;
    containerHeight = height / scale;
    // The forced height comes in output units and is converted; mLineHeight is in font units
    // already.
    lineHeight = forceLineHeight != 0 ? forceLineHeight / scale : mLineHeight;
    bool finished = false;
    penY = 0;
    // If not even one line fits, nothing is placed and finished stays false, which leads to a
    // smaller size when autoScale is on.
    if (lineHeight <= containerHeight) {
      const float extra = xAdvance / scale;
      finished = wrapLines(
          lines, text, true, containerWidth, containerHeight, lineHeight, leading, autoScale, penY,
          [] { return CharLocation::vectorFromPool(); },
          [&](char32_t c, float penX, float y) {
            PlacedGlyph<CharLocation> placed;
            if (BitmapChar* glyph = getChar(static_cast<int>(c))) {
              placed.loc = CharLocation::instanceFromPool(glyph);
              placed.loc->x = penX + glyph->xOffset() + extra;
              placed.loc->y = y + glyph->yOffset();
              placed.advance = extra + glyph->xAdvance();
              placed.width = glyph->width();
            }
            return placed;
          },
          [](char32_t) { return false; });
    }
    // (A size too large to step down by 1 ends the loop as well.)
    if (autoScale && !finished && fontSize > 3 && fontSize - 1 != fontSize) {
      // Reached only above 3, so the last attempt is at a size over 2: 4 ends at 3, 3.5 ends at
      // 2.5.
      fontSize -= 1;
      continue;
    }
    break;
  }

  Locations& result = *CharLocation::vectorFromPool();
  // Adding lineHeight to penY counts the last line in the height of the text. The first lambda
  // recovers the pen position after the last glyph by taking xOffset back out of x; the extra
  // advance is still in there.
  alignLines(lines, result, containerWidth, containerHeight, penY + lineHeight, hAlign, vAlign, mOffsetX, mOffsetY,
             scale, [](const CharLocation& last) { return last.x - last.chr->xOffset() + last.chr->xAdvance(); },
             [](const CharLocation& loc) { return loc.chr->width() > 0 && loc.chr->height() > 0; });
  mLastFontSize = fontSize;
  return result;
}

void BitmapFont::fillTextField(TextField& field, float width, float height, float, float, std::string_view text,
                               float fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale,
                               bool kerning, float leading, float lineHeight) {
  const float extra = getXAdvanceFromStyle(field.style());
  std::u32string& t = sText();
  decodeUtf8(text, t);
  Locations& glyphs =
      arrangeChars(width, height, t, fontSize, hAlign, vAlign, autoScale, kerning, leading, lineHeight, extra);
  auto& vertices = display::Helpers::vertices();
  auto& uvs = display::Helpers::uvs();
  auto& triangles = display::Helpers::triangles();
  vertices.clear();
  uvs.clear();
  triangles.clear();
  const std::size_t count = glyphs.size();
  if (vertices.capacity() < 4 * count) vertices.reserve(4 * count);
  if (uvs.capacity() < 4 * count) uvs.reserve(4 * count);
  if (triangles.capacity() < 6 * count) triangles.reserve(6 * count);
  const float xAlign = field.xAlign(), yAlign = field.yAlign();
  for (std::size_t k = 0; k < count; ++k) {
    const CharLocation& loc = *glyphs[k];
    const BitmapChar& chr = *loc.chr;
    const float w = chr.width() * loc.scale, h = chr.height() * loc.scale;
    // Layout y grows downwards and mesh y upwards, hence the sign change: loc.y 10 with yAlign 0
    // and a height of 8 puts the top at -10 and the bottom at -18.
    const float px = loc.x - xAlign, py = yAlign - loc.y;
    // Corner order is bottom left, bottom right, top left, top right. The triangle indices below
    // and the order of getUVs() have to match it.
    vertices.push_back(Vector3{px, py - h, 0});
    vertices.push_back(Vector3{px + w, py - h, 0});
    vertices.push_back(Vector3{px, py, 0});
    vertices.push_back(Vector3{px + w, py, 0});
    const auto& glyphUVs = chr.texture()->getUVs();
    for (const Vector2& uv : glyphUVs) uvs.push_back(uv);
    const int b = static_cast<int>(4 * k);
    // Both triangles run clockwise with y up; the second glyph uses 6, 5, 4 and 6, 7, 5.
    triangles.insert(triangles.end(), {b + 2, b + 1, b, b + 2, b + 3, b + 1});
  }
  host::engine::Mesh& mesh = field.mesh();
  mesh.clear();
  mesh.setVertices(vertices);
  mesh.setUVs(uvs);
  mesh.setTriangles(triangles);
  field.realFontSize(mLastFontSize);
  applyStyle(field);
  CharLocation::rechargePool();
}

// Extra spacing per glyph for a style, which fillTextField() passes to arrangeChars() as xAdvance;
// a subclass may override it.
float BitmapFont::getXAdvanceFromStyle(const TextStyle*) { return 0; }

// A null style writes a transparent outline, which clears the one left by an earlier glow. Other
// styles that are not a glow leave the property block as it was.
void BitmapFont::applyStyle(TextField& field) {
  const TextStyle* style = field.style();
  if (style == nullptr) {
    field.propertyBlock().setColor("_Outline", host::engine::Color{0, 0, 0, 0});
  } else if (style->type == TextStyle::STYLE_GLOW) {
    // The color is 0xRRGGBB: 0xff8000 gives about 1, 0.5, 0.
    field.propertyBlock().setColor("_Outline", host::engine::Color{static_cast<float>((style->color >> 16) & 0xff) / 255.f,
                                                                   static_cast<float>((style->color >> 8) & 0xff) / 255.f,
                                                                   static_cast<float>(style->color & 0xff) / 255.f, 1});
  } else {
    return;
  }
  field.applyProperties();
}

// Regular fields share mMaterial, so values that differ per field, such as the outline color, go
// through the property block instead.
void BitmapFont::updateMaterialForTextfield(TextField& field) {
  if (field.drawMode() == display::DisplayObject::DRAW_MODE_REGULAR)
    field.renderer().setSharedMaterial(mMaterial);
  else
    field.renderer().setSharedMaterial(mMaterialManger->getMaterialForMaskID(field.blendMode(), field.maskId()));
}

// Uses the layout's coordinates unchanged, unlike the mesh path. The images receive plain numbers
// and no pointer to a location, so the pool can be recharged before returning.
std::shared_ptr<display::Sprite> BitmapFont::createSprite(float width, float height, std::string_view text,
                                                          float fontSize, std::uint32_t, std::string_view hAlign,
                                                          std::string_view vAlign, bool autoScale, bool kerning) {
  std::u32string& t = sText();
  decodeUtf8(text, t);
  Locations& glyphs = arrangeChars(width, height, t, fontSize, hAlign, vAlign, autoScale, kerning);
  auto sprite = std::make_shared<display::Sprite>();
  for (CharLocation* loc : glyphs) {
    auto image = loc->chr->createImage();
    image->x(loc->x);
    image->y(loc->y);
    image->scaleX(loc->scale);
    image->scaleY(loc->scale);
    sprite->addChild(image);
  }
  CharLocation::rechargePool();
  return sprite;
}

}  // namespace lumen::text
