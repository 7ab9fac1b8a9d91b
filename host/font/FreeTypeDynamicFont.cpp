/*
 * Renders characters with FreeType on request and packs them into one growing glyph texture.
 * requestCharacters renders what is new, tries the free space, then repacks into larger textures,
 * and as a last resort drops everything and lets the listeners ask again. Glyph bitmaps are kept
 * after packing, so a repack needs no new rendering. The glyph list, its key index, the atlas and
 * the public records must agree before listeners are notified, because a listener may call back
 * into requestCharacters. _generation rises with each change of the glyph set, and _rebuilds when
 * glyphs already handed out have moved or gone.
 */
#include "host/font/FreeTypeDynamicFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "foundation/Cc.h"
#include "host/font/GlyphAtlas.h"

namespace host::font {

namespace {

// Packs the character into the low 24 bits, the size into the next 16 and the style above them.
// 'A' at size 16 in Bold gives 0x41 | 0x10 << 24 | 1 << 40 = 0x10010000041.
std::uint64_t keyOf(char32_t ch, int size, FontStyle style) {
  return static_cast<std::uint64_t>(ch) | (static_cast<std::uint64_t>(size & 0xFFFF) << 24) |
         (static_cast<std::uint64_t>(style) << 40);
}

}  // namespace

struct FreeTypeDynamicFont::Glyph {
  std::uint64_t key = 0;
  CharacterInfo info;
  int w = 0, h = 0;
  std::vector<std::uint8_t> bitmap;  // w × h coverage, first row on top
};

struct FreeTypeDynamicFont::Impl {
  struct Face {
    FT_Face face = nullptr;
    FontTable::Face entry;
  };

  FT_Library library = nullptr;
  std::vector<Face> faces;
  GlyphAtlas atlas;
  // Held by pointer, so a Glyph* stays valid while this vector grows or its elements shift.
  std::vector<std::unique_ptr<Glyph>> glyphs;  // in the order they were rendered
  // Maps a key to a position in glyphs; removing glyphs shifts the positions and calls for
  // reindex.
  std::unordered_map<std::uint64_t, std::size_t> index;
  // Keys that could not be rendered, remembered so that they are not tried on each request.
  std::unordered_set<std::uint64_t> missing;

  Impl(int size, int padding) : atlas(size, size, padding) {}

  ~Impl() {
    // Faces go before the library, since FT_Done_FreeType also destroys the faces still open in
    // it.
    for (auto& f : faces) FT_Done_Face(f.face);
    if (library) FT_Done_FreeType(library);
  }

  // The face that draws a character: faces whose ranges name it first, then
  // the faces for any character, then the other ranged faces.
  FT_Face faceFor(char32_t ch, FT_UInt& glyphIndex) const {
    for (int pass = 0; pass < 3; ++pass) {
      for (const auto& f : faces) {
        const bool ranged = !f.entry.ranges.empty();
        const bool covers = ranged && f.entry.covers(ch);
        if ((pass == 0 && covers) || (pass == 1 && !ranged) || (pass == 2 && ranged && !covers)) {
          // Index 0 means the face lacks the character, so the search moves on. With the built-in
          // Arial chain, U+0627 is looked up in the Arabic face in pass 0, while 'A' first meets
          // the unranged face in pass 1.
          if (FT_UInt gi = FT_Get_Char_Index(f.face, ch); gi != 0) {
            glyphIndex = gi;
            return f.face;
          }
        }
      }
    }
    return nullptr;
  }

  // Returns null when no face has the character or a FreeType step fails. The glyph's texture
  // coordinates stay unset until place runs.
  std::unique_ptr<Glyph> render(char32_t ch, int size, FontStyle style) const {
    FT_UInt gi = 0;
    FT_Face face = faceFor(ch, gi);
    if (!face) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
    // Embedded bitmaps are refused because slanting and emboldening work on the outline, and both
    // must happen before it is rendered.
    if (FT_Load_Glyph(face, gi, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(slot);
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    const FT_Bitmap& bm = slot->bitmap;
    // The copy below takes one byte per pixel, so only grey bitmaps will do; an empty bitmap
    // passes whatever its mode.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0 && bm.width > 0) return nullptr;

    auto g = std::make_unique<Glyph>();
    g->key = keyOf(ch, size, style);
    g->w = static_cast<int>(bm.width);
    g->h = static_cast<int>(bm.rows);
    g->bitmap.resize(static_cast<std::size_t>(g->w) * g->h);
    for (int row = 0; row < g->h; ++row) {
      // The slot is reused by the next load, so the rows are copied out, without padding. A
      // negative pitch means the bottom row comes first in memory, so row 0 is then read from the
      // last stored row.
      const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch
                                               : bm.buffer + static_cast<std::ptrdiff_t>(g->h - 1 - row) * -bm.pitch;
      std::copy(src, src + g->w, g->bitmap.begin() + static_cast<std::ptrdiff_t>(row) * g->w);
    }
    CharacterInfo& info = g->info;
    info.index = ch;
    info.size = size;
    info.style = style;
    // Advances are in 1/64 pixel and are rounded to the nearest pixel: 607 gives 639 >> 6 = 9, and
    // 608 gives 640 >> 6 = 10. Reading it after the styling includes the width that emboldening
    // adds.
    info.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    info.minX = slot->bitmap_left;
    info.maxX = slot->bitmap_left + g->w;
    info.maxY = slot->bitmap_top;
    info.minY = slot->bitmap_top - g->h;
    // A blank glyph loses its box but keeps its advance, so a space still moves the pen.
    if (g->w == 0 || g->h == 0) info.minX = info.maxX = info.minY = info.maxY = 0;
    return g;
  }

  // Coordinates are fractions of the present atlas size, so after a reset each glyph must be
  // placed again. In a 256 × 256 atlas, a 32 × 16 glyph at (64, 0) gets u 0.25 to 0.375 and v 1
  // down to 0.9375.
  bool place(Glyph& g) {
    if (g.w == 0 || g.h == 0) {
      g.info.uvTopLeft = g.info.uvTopRight = g.info.uvBottomRight = g.info.uvBottomLeft = {};
      return true;
    }
    GlyphAtlas::Rect r;
    if (!atlas.place(g.w, g.h, r)) return false;
    atlas.blit(r, g.bitmap.data(), g.w);
    const float W = static_cast<float>(atlas.width());
    const float H = static_cast<float>(atlas.height());
    const float u0 = r.x / W, u1 = (r.x + r.w) / W;
    const float vTop = 1.0f - r.y / H, vBottom = 1.0f - (r.y + r.h) / H;
    g.info.uvTopLeft = {u0, vTop};
    g.info.uvTopRight = {u1, vTop};
    g.info.uvBottomRight = {u1, vBottom};
    g.info.uvBottomLeft = {u0, vBottom};
    return true;
  }

  void reindex() {
    index.clear();
    for (std::size_t i = 0; i < glyphs.size(); ++i) index[glyphs[i]->key] = i;
  }
};

FreeTypeDynamicFont::FreeTypeDynamicFont(std::string name, int size, const FontTable& table)
    : FreeTypeDynamicFont(std::move(name), size, table, Options{}) {}

FreeTypeDynamicFont::FreeTypeDynamicFont(std::string name, int size, const FontTable& table, Options options)
    : _name(std::move(name)), _size(size > 0 ? size : 16), _options(options),
      _impl(std::make_unique<Impl>(options.initialTextureSize, options.padding)) {
  if (FT_Init_FreeType(&_impl->library) != 0) throw std::runtime_error("FreeType cannot start");
  for (const auto& entry : table.faces(_name)) {
    FT_Face face = nullptr;
    // A file that cannot be opened is skipped with a warning; the constructor fails only when no
    // face is left.
    if (FT_New_Face(_impl->library, entry.file.c_str(), 0, &face) != 0) {
      Cc::warn("[font] cannot open " + entry.file);
      continue;
    }
    _impl->faces.push_back({face, entry});
  }
  if (_impl->faces.empty()) throw std::runtime_error("no font file for the font '" + _name + "'");
  if (!table.has(_name)) Cc::warn("[font] no font listed for '" + _name + "', using the default fonts");

  // Line height from the first face that serves any character.
  FT_Face primary = _impl->faces.front().face;
  for (const auto& f : _impl->faces) {
    if (f.entry.ranges.empty()) {
      primary = f.face;
      break;
    }
  }
  if (FT_Set_Pixel_Sizes(primary, 0, static_cast<FT_UInt>(_size)) == 0) {
    _lineHeight = static_cast<int>((primary->size->metrics.height + 32) >> 6);
  }
  // Covers both a failed size request and a face that reports no usable height.
  if (_lineHeight <= 0) _lineHeight = _size;
}

FreeTypeDynamicFont::~FreeTypeDynamicFont() = default;

int FreeTypeDynamicFont::textureWidth() const { return _impl->atlas.width(); }
int FreeTypeDynamicFont::textureHeight() const { return _impl->atlas.height(); }
const std::vector<std::uint8_t>& FreeTypeDynamicFont::alphaPixels() const { return _impl->atlas.pixels(); }

std::vector<std::string> FreeTypeDynamicFont::faceFiles() const {
  std::vector<std::string> files;
  for (const auto& f : _impl->faces) files.push_back(f.entry.file);
  return files;
}

// Looks up only and never renders: a character must have been requested at the same size and
// style. On false, info is left untouched.
bool FreeTypeDynamicFont::getCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
  if (size <= 0) size = _size;
  const auto it = _impl->index.find(keyOf(ch, size, style));
  if (it == _impl->index.end()) return false;
  info = _impl->glyphs[it->second]->info;
  return true;
}

// Must follow placement, because place fills in the texture coordinates copied here.
void FreeTypeDynamicFont::commitRecords() {
  _records.clear();
  _records.reserve(_impl->glyphs.size());
  for (const auto& g : _impl->glyphs) _records.push_back(g->info);
}

// Stops at the first glyph that does not fit and leaves the earlier ones placed, so the atlas must
// be reset before another attempt.
bool FreeTypeDynamicFont::placeAll(const std::vector<Glyph*>& order) {
  for (Glyph* g : order) {
    if (!_impl->place(*g)) return false;
  }
  return true;
}

// Repacks every glyph, tallest first, at the present size and then at
// doubled sizes up to the limit. With toLimit, what does not fit even then
// is left out (forgotten) instead of failing.
bool FreeTypeDynamicFont::repackGrowing(std::vector<Glyph*> order, bool toLimit) {
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
  int w = _impl->atlas.width(), h = _impl->atlas.height();
  const int limit = std::max(_options.maxTextureSize, _options.initialTextureSize);
  while (true) {
    _impl->atlas.reset(w, h);
    if (placeAll(order)) return true;
    if (w >= limit && h >= limit) break;
    // The smaller side grows first, and width on a tie: 256 × 256 goes to 512 × 256, 512 × 512,
    // 1024 × 512 and so on, each side capped at the limit.
    if (w <= h) w = std::min(w * 2, limit);
    else h = std::min(h * 2, limit);
  }
  // The atlas is left partly filled here; the caller has to reset it.
  if (!toLimit) return false;
  _impl->atlas.reset(limit, limit);
  std::unordered_set<const Glyph*> left;
  for (Glyph* g : order) {
    // Goes on past a glyph that does not fit, so smaller ones after it can still find room.
    if (!_impl->place(*g)) left.insert(g);
  }
  auto& glyphs = _impl->glyphs;
  glyphs.erase(std::remove_if(glyphs.begin(), glyphs.end(), [&](const auto& g) { return left.count(g.get()) > 0; }),
               glyphs.end());
  _impl->reindex();
  if (!left.empty()) Cc::warn("[font] glyph texture full, " + std::to_string(left.size()) + " characters left out");
  return true;
}

void FreeTypeDynamicFont::requestCharacters(std::u32string_view text, int size, FontStyle style) {
  if (size <= 0) size = _size;
  std::vector<std::unique_ptr<Glyph>> fresh;
  std::unordered_set<std::uint64_t> seen;
  for (char32_t ch : text) {
    const auto key = keyOf(ch, size, style);
    // Skips characters already packed, known to be missing, or repeated within this text.
    if (_impl->index.count(key) || _impl->missing.count(key) || !seen.insert(key).second) continue;
    auto g = _impl->render(ch, size, style);
    if (g) fresh.push_back(std::move(g));
    else _impl->missing.insert(key);
  }
  if (fresh.empty()) return;

  auto& glyphs = _impl->glyphs;
  auto addFresh = [&]() {
    std::vector<Glyph*> added;
    for (auto& g : fresh) {
      if (!g || _impl->index.count(g->key)) continue;  // requested meanwhile by a listener
      // The index takes the position before the push, which is where the glyph will land. Tall
      // glyphs are then sorted first for packing, while the list keeps its own order.
      _impl->index[g->key] = glyphs.size();
      added.push_back(g.get());
      glyphs.push_back(std::move(g));
    }
    std::stable_sort(added.begin(), added.end(), [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
    return added;
  };
  auto all = [&]() {
    std::vector<Glyph*> order;
    for (auto& g : glyphs) order.push_back(g.get());
    return order;
  };

  // Into the free space first: nothing already there moves.
  if (placeAll(addFresh())) {
    ++_generation;
    commitRecords();
    return;
  }
  // While listeners are answering a drop, _dropping makes the repack leave glyphs out rather than
  // fail, so a nested request never starts a second drop.
  if (repackGrowing(all(), _dropping)) {
    ++_generation;
    ++_rebuilds;
    commitRecords();
    notifyRebuilt();
    return;
  }

  // Even the largest texture cannot hold everything: drop it all, let the
  // listeners ask again for what they show, then add this request.
  std::unordered_set<std::uint64_t> requested;
  // The whole text is kept, not just its new characters, since glyphs packed by earlier requests
  // are dropped too. Their bitmaps are moved over, not rendered again.
  for (char32_t ch : text) requested.insert(keyOf(ch, size, style));
  std::vector<std::unique_ptr<Glyph>> keep;
  for (auto& g : glyphs) {
    if (requested.count(g->key)) keep.push_back(std::move(g));
  }
  fresh = std::move(keep);
  glyphs.clear();
  _impl->index.clear();
  _impl->atlas.reset(_options.initialTextureSize, _options.initialTextureSize);
  _records.clear();
  ++_generation;
  ++_rebuilds;
  _dropping = true;
  // The state is already empty and consistent here, so listeners can request characters from
  // inside this call.
  notifyRebuilt();
  _dropping = false;

  // Counts the glyphs the listeners brought back, taken before this request adds its own.
  const std::size_t before = glyphs.size();
  // If everything fits in the free space, the listeners' glyphs have not moved and need no second
  // notice.
  if (placeAll(addFresh())) {
    ++_generation;
    commitRecords();
    return;
  }
  repackGrowing(all(), true);
  ++_generation;
  commitRecords();
  if (before > 0) {
    // What the listeners asked for moved.
    ++_rebuilds;
    notifyRebuilt();
  }
}

// Known missing characters stay remembered. Everything is cleared before the notice, so listeners
// that ask again start from an empty atlas of the initial size.
void FreeTypeDynamicFont::dropGlyphs() {
  _impl->glyphs.clear();
  _impl->index.clear();
  _impl->atlas.reset(_options.initialTextureSize, _options.initialTextureSize);
  _records.clear();
  ++_generation;
  ++_rebuilds;
  notifyRebuilt();
}

}  // namespace host::font
