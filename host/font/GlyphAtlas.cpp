/*
 * Packs glyph boxes into horizontal shelves of a one-byte-per-pixel image and copies their bitmaps
 * in. A caller places first and blits into the returned rectangle; reset forgets all shelves, so
 * rectangles handed out earlier no longer hold.
 */
#include "host/font/GlyphAtlas.h"

#include <cstring>

namespace host::font {

GlyphAtlas::GlyphAtlas(int width, int height, int padding) : _width(width), _height(height), _padding(padding) {
  reset(width, height);
}

void GlyphAtlas::reset(int width, int height) {
  _width = width;
  _height = height;
  _shelves.clear();
  _nextShelfY = 0;
  _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

bool GlyphAtlas::place(int w, int h, Rect& out) {
  const int cw = w + 2 * _padding;
  const int ch = h + 2 * _padding;
  if (cw > _width || ch > _height) return false;
  // Best fitting shelf: the lowest one tall enough, so short glyphs do not
  // waste tall shelves.
  Shelf* best = nullptr;
  for (auto& s : _shelves) {
    if (s.height >= ch && _width - s.usedWidth >= cw && (!best || s.height < best->height)) best = &s;
  }
  if (!best) {
    // Checked before the shelf is added, so a failed call leaves the atlas unchanged.
    if (_nextShelfY + ch > _height) return false;
    _shelves.push_back({_nextShelfY, ch, 0});
    _nextShelfY += ch;
    best = &_shelves.back();
  }
  // The rectangle excludes the border: with padding 4, a 10 × 12 glyph takes an 18 × 20 cell,
  // lands at (4, 4), and the next on that shelf starts at x = 22.
  out = {best->usedWidth + _padding, best->y + _padding, w, h};
  best->usedWidth += cw;
  return true;
}

void GlyphAtlas::blit(const Rect& r, const std::uint8_t* bitmap, int pitch) {
  for (int row = 0; row < r.h; ++row) {
    std::memcpy(&_pixels[static_cast<std::size_t>(r.y + row) * _width + r.x], bitmap + static_cast<std::ptrdiff_t>(row) * pitch,
                static_cast<std::size_t>(r.w));
  }
}

}  // namespace host::font
