/*
 * Cuts a texture into a 3x3 set of pieces for scale-9 drawing. The constructor checks the grid
 * against the texture's frame, and getRegion then works out one piece at a time from grid, frame
 * and texture size. It passes the piece, with a frame where blank margin was trimmed away, to the
 * shared fake texture. Two pieces can therefore not be held at once: use one before asking for the
 * next.
 */
#include "display/textures/Scale9Textures.h"

#include <cstring>
#include <optional>

#include "display/textures/LumenTexture.h"
#include "display/textures/Scale9FakeTexture.h"
#include "foundation/errors/ArgumentError.h"

namespace lumen::textures {

using foundation::geom::Rectangle;

namespace {
// Scratch rectangle, overwritten by each getRegion call with a known code, whichever
// Scale9Textures makes it.
Rectangle sRegion;
}

const std::shared_ptr<Scale9FakeTexture>& Scale9Textures::fakeTexture() {
  static const std::shared_ptr<Scale9FakeTexture> fake = std::make_shared<Scale9FakeTexture>();
  return fake;
}

Rectangle Scale9Textures::frameOf(const LumenTexture& texture) {
  if (const Rectangle* f = texture.frame()) return *f;
  return Rectangle(0, 0, texture.width(), texture.height());
}

Scale9Textures::Scale9Textures(std::shared_ptr<LumenTexture> texture, Grid scale9Grid) {
  using foundation::errors::ArgumentError;
  // Both arguments must be non-null, since they are dereferenced before any check. The limits are
  // those of the frame, not of the smaller trimmed picture.
  const Rectangle frame = frameOf(*texture);
  const Rectangle& g = *scale9Grid;
  if (g.width <= 0) throw ArgumentError("The width of the scale9Grid must be greater than zero.", "Scale9Textures");
  if (g.height <= 0) throw ArgumentError("The height of the scale9Grid must be greater than zero.", "Scale9Textures");
  if (g.x + g.width > frame.width)
    throw ArgumentError(
        "The sum of the x and width properties of the scale9Grid must be less than or equal to the width of the "
        "texture.",
        "Scale9Textures");
  if (g.y + g.height > frame.height)
    throw ArgumentError(
        "The sum of the y and height properties of the scale9Grid must be less than or equal to the height of the "
        "texture.",
        "Scale9Textures");
  _texture = std::move(texture);
  // The grid is shared with the caller, not copied, so the checks above describe it only while
  // nobody changes it.
  _scale9Grid = std::move(scale9Grid);
}

Scale9FakeTexture* Scale9Textures::getRegion(const char* code) {
  Scale9FakeTexture* fake = fakeTexture().get();
  const Rectangle F = frameOf(*_texture);
  const Rectangle& G = *_scale9Grid;
  const float Tw = _texture->width(), Th = _texture->height();
  // These are the column and row sizes in frame coordinates, blank margins included. Each set adds
  // up to the frame's size.
  const float leftWidth = G.x, centerWidth = G.width, rightWidth = F.width - G.width - G.x;
  const float topHeight = G.y, middleHeight = G.height, bottomHeight = F.height - G.height - G.y;
  // The outer pieces lose the trimmed margin, which a negative F.x or F.y marks on the left or
  // top. With frame (-4, -2, 100, 60), a 90x50 texture and grid (20, 10, 60, 30), the left column
  // is 20 - 4 = 16 wide and the right one 20 - (100 - 90) + 4 = 14. 16 + 60 + 14 gives back the 90
  // pixels that exist; the rows are 8, 30 and 12.
  const float regionLeftWidth = leftWidth + F.x, regionTopHeight = topHeight + F.y;
  const float regionRightWidth = rightWidth - (F.width - Tw) - F.x;
  const float regionBottomHeight = bottomHeight - (F.height - Th) - F.y;
  const bool hasLeftFrame = regionLeftWidth != leftWidth, hasTopFrame = regionTopHeight != topHeight;
  const bool hasRightFrame = regionRightWidth != rightWidth, hasBottomFrame = regionBottomHeight != bottomHeight;
  const float cx = regionLeftWidth + centerWidth, my = regionTopHeight + middleHeight;
  std::optional<Rectangle> frame;
  auto is = [code](const char* c) { return std::strcmp(code, c) == 0; };
  // A piece gets a frame only when it touches a trimmed edge. In the example above TL is 16x8
  // pixels inside the frame (-4, -2, 20, 10).
  if (is("TL")) {
    sRegion.setTo(0, 0, regionLeftWidth, regionTopHeight);
    if (hasLeftFrame || hasTopFrame) frame = Rectangle(F.x, F.y, leftWidth, topHeight);
  } else if (is("TC")) {
    sRegion.setTo(regionLeftWidth, 0, centerWidth, regionTopHeight);
    if (hasTopFrame) frame = Rectangle(0, F.y, centerWidth, topHeight);
  } else if (is("TR")) {
    // On the right and bottom sides the blank lies after the pixels, so the frame offset there is
    // 0 and only its size grows.
    sRegion.setTo(cx, 0, regionRightWidth, regionTopHeight);
    if (hasTopFrame || hasRightFrame) frame = Rectangle(0, F.y, rightWidth, topHeight);
  } else if (is("ML")) {
    sRegion.setTo(0, regionTopHeight, regionLeftWidth, middleHeight);
    if (hasLeftFrame) frame = Rectangle(F.x, 0, leftWidth, middleHeight);
  } else if (is("MC")) {
    // The centre keeps its full grid size, so it never needs a frame.
    sRegion.setTo(regionLeftWidth, regionTopHeight, centerWidth, middleHeight);
  } else if (is("MR")) {
    sRegion.setTo(cx, regionTopHeight, regionRightWidth, middleHeight);
    if (hasRightFrame) frame = Rectangle(0, 0, rightWidth, middleHeight);
  } else if (is("BL")) {
    sRegion.setTo(0, my, regionLeftWidth, regionBottomHeight);
    if (hasLeftFrame || hasBottomFrame) frame = Rectangle(F.x, 0, leftWidth, bottomHeight);
  } else if (is("BC")) {
    sRegion.setTo(regionLeftWidth, my, centerWidth, regionBottomHeight);
    if (hasBottomFrame) frame = Rectangle(0, 0, centerWidth, bottomHeight);
  } else if (is("BR")) {
    sRegion.setTo(cx, my, regionRightWidth, regionBottomHeight);
    if (hasBottomFrame || hasRightFrame) frame = Rectangle(0, 0, rightWidth, bottomHeight);
  } else {
    // An unknown code leaves the fake texture as the previous call wrote it.
    return fake;
  }
  fake->updateFakeTexture(_texture, sRegion, frame ? &*frame : nullptr);
  return fake;
}

}  // namespace lumen::textures
