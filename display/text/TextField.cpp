/*
 * Holds a text with its layout settings and has a bitmap font turn them into a mesh. Setters that
 * affect the layout store the value and call invalidate; redraw later picks the font, falls back
 * to another when characters are missing, and lets fillTextField build the mesh. Code that reads
 * sizes calls forceRedraw first, so it sees the current layout. Colour skips the layout and goes
 * through the property block, which the font also writes to. Fonts come from a registry by name
 * that all fields share, and a field is listed with only one font at a time.
 */
#include "display/text/TextField.h"

#include <cmath>

#include "display/core/Lumen.h"
#include "display/core/RenderSupport.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Stage.h"
#include "display/text/BitmapFont.h"
#include "display/text/HAlign.h"
#include "display/text/IBitmapFont.h"
#include "display/text/TextFieldAutoSize.h"
#include "display/text/VAlign.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::text {

using foundation::geom::Point;
using foundation::geom::Rectangle;
using host::engine::Vector3;

namespace {
// Wide enough for any text: the size a growing field lays out in.
constexpr float UNBOUNDED = 2147483648.0f;

// The length of the first matrix column is the world scale along x; worldScaleY does the same with
// the second column.
float worldScaleX(const host::engine::Transform& t) {
  const auto& m = t.localToWorldMatrix();
  return std::sqrt(m.at(0, 0) * m.at(0, 0) + m.at(1, 0) * m.at(1, 0) + m.at(2, 0) * m.at(2, 0));
}
float worldScaleY(const host::engine::Transform& t) {
  const auto& m = t.localToWorldMatrix();
  return std::sqrt(m.at(0, 1) * m.at(0, 1) + m.at(1, 1) * m.at(1, 1) + m.at(2, 1) * m.at(2, 1));
}
}  // namespace

// Built on first use, so fonts can be registered at any time. std::less<> allows a lookup by
// string_view without making a string.
std::map<std::string, TextField::FontPtr, std::less<>>& TextField::bitmapFonts() {
  static std::map<std::string, FontPtr, std::less<>> fonts;
  return fonts;
}

TextField::TextField(int width, int height, std::string_view text, std::string_view fontName, float fontSize,
                     std::uint32_t color, bool)
    : mText(text), mFontSize(fontSize), mRealFontSize(fontSize) {
  mHitArea.setTo(0, 0, static_cast<float>(width), static_cast<float>(height));
  name("TextField");
  mFilter = mSceneObject->addComponent<host::engine::MeshFilter>();
  mRenderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  mMesh = host::engine::Mesh::create();
  mFilter->setMesh(mMesh);
  // Has to come after the scene object exists, since it reads the field's world scale at once.
  mSdfHelper.setTarget(this);
  this->fontName(fontName);
  // The colour setter returns early on an equal value; starting one off makes the first call write
  // the property block.
  mColor = color - 1;
  this->color(color);
}

TextField::~TextField() {
  // Fonts may keep plain pointers to their fields, so the field has to leave the list before its
  // memory goes.
  if (mCurFont) mCurFont->removeManagedTextfield(this);
}

// --- the registry ---

std::string TextField::registerBitmapFont(FontPtr font, std::string_view name) {
  // The key is taken before the font is moved into the map. A font already under that key is
  // replaced there without being disposed.
  std::string key = name.empty() ? font->name() : std::string(name);
  bitmapFonts()[key] = std::move(font);
  return key;
}

void TextField::unregisterBitmapFont(std::string_view name, bool dispose) {
  auto it = bitmapFonts().find(name);
  if (it == bitmapFonts().end()) return;
  // This copy keeps the font alive after the erase, so that it can still be disposed.
  FontPtr font = it->second;
  bitmapFonts().erase(it);
  if (dispose && font) font->dispose();
}

void TextField::unregisterAllBitmapFonts(bool dispose) {
  // The fonts are moved out first, so the registry is already empty while they are being disposed.
  // A moved-from map has no promised content, hence the clear.
  auto fonts = std::move(bitmapFonts());
  bitmapFonts().clear();
  if (dispose)
    for (auto& [name, font] : fonts)
      if (font) font->dispose();
}

IBitmapFont* TextField::getBitmapFont(std::string_view name) { return getBitmapFontPtr(name).get(); }

TextField::FontPtr TextField::getBitmapFontPtr(std::string_view name) {
  auto it = bitmapFonts().find(name);
  return it == bitmapFonts().end() ? nullptr : it->second;
}

// --- properties ---

void TextField::text(std::string_view value) {
  if (value == mText) return;
  mText.assign(value.data(), value.size());
  invalidate();
}

void TextField::fontName(std::string_view value) {
  if (value == mFontName && !mFontName.empty()) return;
  // The built-in font is made only when a field first asks for it and nobody has registered one
  // under its name.
  if (value == BitmapFont::MINI && !getBitmapFont(value)) registerBitmapFont(std::make_shared<BitmapFont>());
  mFontName.assign(value.data(), value.size());
  mBitmapFont = getBitmapFontPtr(value);
  if (!mBitmapFont) throw foundation::errors::Error("Bitmap font not registered: " + mFontName, "TextField");
  setCurrentFont(mBitmapFont);
  updateDrawMode();
  invalidate();
}

void TextField::fontSize(float value) {
  if (value == mFontSize) return;
  mFontSize = value;
  // Starts as the requested size; the font's layout overwrites it with the size really drawn.
  mRealFontSize = value;
  invalidate();
}

void TextField::color(std::uint32_t value) {
  if (value == mColor) return;
  mColor = value;
  UpdateColor();
}

void TextField::hAlign(std::string_view value) {
  // Checked before anything is stored, so a bad name leaves the old alignment in place.
  if (!HAlign::isValid(value))
    throw foundation::errors::ArgumentError("Invalid horizontal align: " + std::string(value), "TextField");
  if (value == mHAlign) return;
  mHAlign.assign(value.data(), value.size());
  invalidate();
}

void TextField::vAlign(std::string_view value) {
  if (!VAlign::isValid(value))
    throw foundation::errors::ArgumentError("Invalid vertical align: " + std::string(value), "TextField");
  if (value == mVAlign) return;
  mVAlign.assign(value.data(), value.size());
  invalidate();
}

void TextField::autoScale(bool value) {
  if (value == mAutoScale) return;
  mAutoScale = value;
  invalidate();
}

void TextField::autoSize(std::string_view value) {
  if (value == mAutoSize) return;
  mAutoSize.assign(value.data(), value.size());
  invalidate();
}

void TextField::kerning(bool value) {
  if (value == mKerning) return;
  mKerning = value;
  invalidate();
}

void TextField::leading(float value) {
  if (value == mLeading) return;
  mLeading = value;
  invalidate();
}

void TextField::lineHeight(float value) {
  if (value == mLineHeight) return;
  mLineHeight = value;
  invalidate();
}

void TextField::style(const TextStyle* value) {
  if (value != nullptr)
    mStyle = *value;
  else
    mStyle.reset();
  // The style picks the font's material (plain, glow or shadow).
  updateDrawMode();
  invalidate();
}

void TextField::width(float value) {
  mHitArea.width = value;
  invalidate();
}

void TextField::height(float value) {
  mHitArea.height = value;
  invalidate();
}

// Measured in the parent's space, so the field's own scale counts: a field set to 100 and scaled
// by 2 reads 200.
float TextField::width() { return getBounds(parentObject(), sHelperRect).width; }
float TextField::height() { return getBounds(parentObject(), sHelperRect).height; }

bool TextField::growsHorizontally() const {
  return mAutoSize == TextFieldAutoSize::HORIZONTAL || mAutoSize == TextFieldAutoSize::BOTH_DIRECTIONS;
}

bool TextField::growsVertically() const {
  return mAutoSize == TextFieldAutoSize::VERTICAL || mAutoSize == TextFieldAutoSize::BOTH_DIRECTIONS;
}

Rectangle TextField::textBounds() {
  // The redraw comes first because it drops or replaces the cached bounds; only then is it known
  // whether the mesh must be measured.
  forceRedraw();
  if (!mTextBounds) {
    Rectangle r;
    meshBounds(r);
    mTextBounds = r;
  }
  return *mTextBounds;
}

// The renderer goes with the scene object, which its owner may destroy first.
bool TextField::rendererAlive() const { return !mDisposed && !mSceneObject->destroyed(); }

void TextField::sortingLayer(int value) {
  mLayer = value;
  if (rendererAlive()) mRenderer->setSortingLayerID(value);
}

void TextField::dispose() {
  // The field leaves the font's list while it still holds the font. With mCurFont reset, the
  // destructor does not remove it again.
  if (mCurFont) mCurFont->removeManagedTextfield(this);
  mCurFont.reset();
  if (mMesh) mMesh->destroy();
  DisplayObject::dispose();
}

void TextField::applyProperties() {
  if (rendererAlive()) mRenderer->setPropertyBlock(&mProperty);
}

void TextField::UpdateColor() {
  // Splits 0xRRGGBB into parts from 0 to 1: 0xFF8000 gives 1, about 0.502 and 0. Alpha comes from
  // the display object, not from the colour number.
  mProperty.setColor("_Color", host::engine::Color{static_cast<float>((mColor >> 16) & 0xff) / 255.f,
                                                   static_cast<float>((mColor >> 8) & 0xff) / 255.f,
                                                   static_cast<float>(mColor & 0xff) / 255.f, mRealAlpha});
  applyProperties();
}

void TextField::UpdateDrawIndex() {
  core::RenderSupport* support = core::RenderSupport::instance();
  // While text is being batched the field is only handed over to the batch, and its own sorting
  // order stays as it was.
  if (support != nullptr && support->isTextBatch) {
    support->batchTextBatch(this);
    return;
  }
  if (rendererAlive()) mRenderer->setSortingOrder(mDrawIndex);
}

void TextField::updateDrawMode() {
  if (mCurFont && rendererAlive()) mCurFont->updateMaterialForTextfield(*this);
}

void TextField::alignPivot(const char* hAlign, const char* vAlign) {
  // A null or unknown name leaves its axis as it is. Otherwise the pivot is taken from the present
  // hit area: CENTER on a width of 200 gives 100.
  const std::string_view h = hAlign != nullptr ? hAlign : "";
  const std::string_view v = vAlign != nullptr ? vAlign : "";
  if (h == HAlign::RIGHT)
    mXAlign = mHitArea.width;
  else if (h == HAlign::CENTER)
    mXAlign = mHitArea.width / 2;
  else if (h == HAlign::LEFT)
    mXAlign = 0;
  if (v == VAlign::BOTTOM)
    mYAlign = mHitArea.height;
  else if (v == VAlign::CENTER)
    mYAlign = mHitArea.height / 2;
  else if (v == VAlign::TOP)
    mYAlign = 0;
}

Rectangle& TextField::getBounds(DisplayObject* targetSpace, Rectangle& result) {
  forceRedraw();
  if (targetSpace == this) {
    result = mHitArea;
    return result;
  }
  DisplayObject* target = targetSpace != nullptr ? targetSpace : this;
  const Point global = localToGlobal(Point(mHitArea.x - mXAlign, mHitArea.y - mYAlign));
  const Point p = target->globalToLocal(global);
  // The size is converted by the ratio of world scales: a width of 100 at scale 3 is 200 in a
  // target at scale 1.5. A target scaled to zero gives zero instead of a division by zero.
  const float tx = worldScaleX(target->sceneTransform()), ty = worldScaleY(target->sceneTransform());
  const float w = tx == 0 ? 0 : mHitArea.width * worldScaleX(*mTransform) / tx;
  const float h = ty == 0 ? 0 : mHitArea.height * worldScaleY(*mTransform) / ty;
  result.setTo(p.x, p.y, w, h);
  return result;
}

void TextField::meshBounds(Rectangle& result) {
  if (!rendererAlive()) {
    result.setTo(0, 0, 0, 0);
    return;
  }
  // The renderer's bounds are in world space, so both corners are brought back to local space.
  // Only the size is kept; the position is reported as 0, 0.
  const host::engine::Bounds b = mRenderer->bounds();
  const Vector3 mn = mTransform->inverseTransformPoint(b.min);
  const Vector3 mx = mTransform->inverseTransformPoint(b.max);
  result.setTo(0, 0, mx.x - mn.x, mx.y - mn.y);
}

void TextField::setCurrentFont(const FontPtr& font) {
  if (font == mCurFont) return;
  // Done before the assignment, which may release the last hold on the old font.
  if (mCurFont) mCurFont->removeManagedTextfield(this);
  mCurFont = font;
  if (mCurFont) {
    mCurFont->addManagedTextfield(this);
    if (rendererAlive()) mCurFont->updateMaterialForTextfield(*this);
  }
}

void TextField::redraw() {
  DisplayObject::redraw();
  // A field whose font has been unregistered keeps its last mesh, even though it still holds the
  // font.
  if (!getBitmapFont(mFontName) || !mBitmapFont) return;
  if (mSceneObject->destroyed()) {
    std::string path = "Object path: " + name();
    for (DisplayObject* p = parent(); p != nullptr; p = p->parent()) path += "." + p->name();
    Cc::log("Warning ! Textfield is disposed");
    Cc::log("Path: " + path);
    Cc::log("Text: " + mText);
    return;
  }
  // The fallback goes into this local only. mBitmapFont keeps the chosen font, so a later text
  // that it can draw returns to it. With no fallback at hand, the chosen font draws what it can.
  FontPtr font = mBitmapFont;
  if (!font->hasChars(mText)) {
    if (core::Lumen::current != nullptr && core::Lumen::current->fallbackFont)
      font = core::Lumen::current->fallbackFont;
    else if (FontPtr fallback = getBitmapFontPtr("FallbackFont"))
      font = fallback;
  }
  setCurrentFont(font);
  // A growing direction is laid out in an unbounded box, so the alignment there is forced to left
  // or top. Centring a text 100 wide in that box would push it about a billion units to the right.
  const bool growH = growsHorizontally(), growV = growsVertically();
  font->fillTextField(*this, growH ? UNBOUNDED : mHitArea.width, growV ? UNBOUNDED : mHitArea.height, mXAlign, mYAlign,
                      mText, mFontSize, growH ? std::string_view(HAlign::LEFT) : std::string_view(mHAlign),
                      growV ? std::string_view(VAlign::TOP) : std::string_view(mVAlign), mAutoScale, mKerning,
                      mLeading, mLineHeight);
  if (mAutoSize != TextFieldAutoSize::NONE) {
    // The finished mesh is measured and the hit area takes over its size in the growing
    // directions, which is what getBounds then reports.
    Rectangle r;
    meshBounds(r);
    mTextBounds = r;
    if (growH) mHitArea.width = r.x + r.width;
    if (growV) mHitArea.height = r.y + r.height;
  } else {
    // With a fixed size the measuring is put off until textBounds asks for it.
    mTextBounds.reset();
  }
}

}  // namespace lumen::text
