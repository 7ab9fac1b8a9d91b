/*
 * Lays out a nine-piece image and rebuilds it as one batch when something has changed. Setters
 * store a value, raise a dirty flag and call invalidate; redraw later computes three rows and
 * three columns and adds the non-empty cells through addPiece. Pieces pass through one shared
 * Image and one shared texture object, so they have to be added strictly one after another.
 * getBounds runs a pending redraw first.
 */
#include "display/display/Scale9Image.h"

#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/Scale9FakeTexture.h"
#include "display/textures/Scale9Textures.h"
#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Engine.h"

namespace lumen::display {

using textures::Scale9Textures;

// The final invalidate matters for an empty frame: width and height start at 0, so readjustSize
// would then return early from both setters and request no redraw.
Scale9Image::Scale9Image(TexturesPtr textures_, float textureScale_) : QuadBatch(1) {
  name("Scale9Image");
  if (!textures_) throw foundation::errors::IllegalOperationError("Scale9Image textures cannot be null.", "Scale9Image");
  _textures = std::move(textures_);
  _frame = Scale9Textures::frameOf(*_textures->texture());
  _textureScale = textureScale_;
  readjustSize();
  beginUpdate();
  invalidate();
}

Scale9Image::~Scale9Image() = default;

Image& Scale9Image::pieceImage() {
  // One image for every piece of every scale-9 image; it hangs under the
  // stage that made it, so a new display list (or engine) gets a new one.
  static std::shared_ptr<Image> image;
  static Stage* madeFor = nullptr;
  static std::uint64_t engineSerial = 0;
  host::engine::Engine* engine = host::engine::Engine::tryCurrent();
  const std::uint64_t serial = engine ? engine->serial() : 0;
  // The serial is compared as well as the pointer, because a Stage of a new engine could be
  // allocated at the address of the old one.
  if (!image || madeFor != Stage::globalStage || engineSerial != serial) {
    image = std::make_shared<Image>();
    madeFor = Stage::globalStage;
    engineSerial = serial;
  }
  return *image;
}

// Takes the frame of the new textures but keeps the current width and height; call readjustSize to
// adopt the new natural size. Passing the same pointer again does nothing.
void Scale9Image::textures(TexturesPtr value) {
  if (!value) throw foundation::errors::IllegalOperationError("Scale9Image textures cannot be null.", "Scale9Image");
  if (value == _textures) return;
  _textures = std::move(value);
  _frame = Scale9Textures::frameOf(*_textures->texture());
  _layoutChanged = true;
  invalidate();
}

// Natural size is frame times texture scale: a 30 by 20 frame at scale 2 gives 60 by 40. Changing
// textureScale alone does not call this, so it alters the borders and not the overall size.
void Scale9Image::readjustSize() {
  width(_frame.width * _textureScale);
  height(_frame.height * _textureScale);
}

void Scale9Image::width(float value) {
  if (_width == value) return;
  _width = value;
  _layoutChanged = true;
  invalidate();
}

void Scale9Image::height(float value) {
  if (_height == value) return;
  _height = value;
  _layoutChanged = true;
  invalidate();
}

void Scale9Image::textureScale(float value) {
  if (_textureScale == value) return;
  _textureScale = value;
  _layoutChanged = true;
  invalidate();
}

void Scale9Image::color(std::uint32_t value) {
  if (_color == value) return;
  _color = value;
  _propertiesChanged = true;
  invalidate();
}

foundation::geom::Rectangle& Scale9Image::getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) {
  if (requiresRedraw()) forceRedraw();
  return QuadBatch::getBounds(targetSpace, result);
}

// getRegion has to run first, since it prepares the shared texture that is applied next. The scale
// is then derived from the native size: a piece 10 wide that must fill 40 gets scaleX 4, and a
// native size of 0 falls back to 1 to avoid dividing by zero.
void Scale9Image::addPiece(Scale9Textures& t, const char* code, float x, float y, float w, float h) {
  Image& piece = pieceImage();
  t.getRegion(code);
  // The piece texture is one object rewritten in place: apply it every time.
  piece.forceUpdateTexture(Scale9Textures::fakeTexture());
  piece.scaleX(piece.nativeWidth() != 0 ? w / piece.nativeWidth() : 1);
  piece.scaleY(piece.nativeHeight() != 0 ? h / piece.nativeHeight() : 1);
  piece.x(x);
  piece.y(y);
  addImage(piece);
}

void Scale9Image::redraw() {
  mRequiresRedraw = false;
  // _validating stops a nested redraw from resetting the shared lists halfway through a build.
  if (_validating || mDisposed) return;
  _validating = true;
  if (_propertiesChanged || _layoutChanged) {
    reset();
    const foundation::geom::Rectangle& G = *_textures->scale9Grid();
    const float s = _textureScale, W = _width, H = _height;
    // Borders keep their scaled size until they no longer fit, then shrink in proportion. With
    // frame width 100, grid x 20 and grid width 50 at scale 1, left is 20 and right 30. At W 200
    // the center gets 150; at W 25, k is 0.5, so left is 10, right 15 and the center 0.
    float left = G.x * s, right = s * (_frame.width - G.x - G.width);
    if (W < left + right) {
      const float k = W / (left + right);
      left *= k;
      right *= k;
    }
    float top = G.y * s, bottom = s * (_frame.height - G.y - G.height);
    if (H < top + bottom) {
      const float k = H / (top + bottom);
      top *= k;
      bottom *= k;
    }
    const float center = W - left - right, middle = H - top - bottom;
    const float rowY[3] = {0, top, H - bottom}, rowH[3] = {top, middle, bottom};
    const float colX[3] = {0, left, W - right}, colW[3] = {left, center, right};
    static const char* const codes[3][3] = {{"TL", "TC", "TR"}, {"ML", "MC", "MR"}, {"BL", "BC", "BR"}};
    for (int r = 0; r < 3; ++r) {
      // Empty rows and columns are skipped, and written this way the test rejects NaN too.
      if (!(rowH[r] > 0)) continue;
      for (int c = 0; c < 3; ++c)
        if (colW[c] > 0) addPiece(*_textures, codes[r][c], colX[c], rowY[r], colW[c], rowH[r]);
    }
    // Has to follow the last piece directly: the shared lists belong to this batch just from reset
    // up to this call.
    updateMesh();
  }
  _propertiesChanged = false;
  _layoutChanged = false;
  _validating = false;
}

}  // namespace lumen::display
