#pragma once
#include <cstdint>
#include <vector>

namespace host::font {

// Shelf packing of glyph rectangles into one coverage image. Each rectangle
// gets an empty border of `padding` pixels on every side, so that effects
// that sample around a glyph (glows) read nothing of its neighbours.
class GlyphAtlas {
 public:
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };

  GlyphAtlas(int width, int height, int padding);

  int width() const { return _width; }
  int height() const { return _height; }
  int padding() const { return _padding; }
  const std::vector<std::uint8_t>& pixels() const { return _pixels; }

  // Places a w × h glyph; false when there is no room left (nothing changes).
  bool place(int w, int h, Rect& out);
  // Copies a glyph bitmap (rows of `pitch` bytes, first row on top) into a placed rect.
  void blit(const Rect& r, const std::uint8_t* bitmap, int pitch);
  // Starts again, empty, at a new size.
  void reset(int width, int height);

 private:
  struct Shelf {
    int y, height, usedWidth;
  };
  int _width, _height, _padding;
  std::vector<Shelf> _shelves;
  int _nextShelfY = 0;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace host::font
