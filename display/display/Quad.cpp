/*
 * Draws one rectangle through its own mesh, renderer and filter. The sizing methods choose the
 * corners mOrigin points to, and UpdatePivot turns them into mesh vertices using the pivot and the
 * linear part of mMatrix, while the translation goes to the transform. Materials come from the
 * stage's managers according to draw mode and blend mode. Scratch arrays are shared by all quads,
 * so their contents must be used before another call refills them.
 */
#include "display/display/Quad.h"

#include <cmath>

#include "display/display/MaterialManager.h"
#include "display/display/Stage.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::display {

using foundation::geom::Point;
using foundation::geom::Rectangle;
using host::engine::Color32;
using host::engine::Vector2;
using host::engine::Vector3;

namespace {
// Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left.
constexpr std::array<int, 6> sIndices{2, 3, 1, 2, 1, 0};
Quad::Corners sScratch{};
const std::array<Vector2, 4> sZeroUVs{};
std::array<Color32, 4> sColors{};
// The material getters return references, so the case without a stage needs a null pointer that
// outlives the call.
const Quad::MaterialPtr sNoMaterial;
}  // namespace

Quad::Quad(float width, float height, std::uint32_t color) : mColor(color) {
  name("Quad");
  mFilter = mSceneObject->addComponent<host::engine::MeshFilter>();
  mRenderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  if (Stage::globalStage != nullptr)
    mRenderer->setSharedMaterial(Stage::globalStage->quadMaterialManager().getSharedMaterial());
  mMesh = host::engine::Mesh::create();
  sScratch = Corners{};
  mMesh->setVertices(sScratch);
  mMesh->setTriangles(sIndices);
  mMesh->setUVs(sZeroUVs);
  mFilter->setMesh(mMesh);
  UpdateColor();
  // Without a size mOrigin stays null, and UpdatePivot returns at once until setSizeQuad or
  // setSize supplies corners.
  if (width + height != 0) setSizeQuad(width, height);
}

Quad::~Quad() = default;

void Quad::sortingLayer(int value) {
  mLayer = value;
  if (!mDisposed) mRenderer->setSortingLayerID(value);
}

void Quad::UpdateDrawIndex() {
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
}

void Quad::dispose() {
  if (mMesh) mMesh->destroy();
  DisplayObject::dispose();
}

void Quad::setSizeQuad(float w, float h) {
  mNativeWidth = w;
  mNativeHeight = h;
  if (!mOwnOrigin) mOwnOrigin = std::make_unique<Corners>();
  *mOwnOrigin = Corners{Vector3{0, 0, 0}, Vector3{w, 0, 0}, Vector3{0, h, 0}, Vector3{w, h, 0}};
  mOrigin = mOwnOrigin.get();
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
  UpdatePivot();
}

void Quad::setSize(const Corners* originVertices) {
  mOrigin = originVertices;
  // The size is read from the top-right corner, which takes the bottom-left one to be at the
  // origin.
  mNativeWidth = (*mOrigin)[3].x;
  mNativeHeight = (*mOrigin)[3].y;
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
  UpdatePivot();
}

void Quad::UpdatePivot() {
  if (mOrigin == nullptr || mDisposed) return;
  const float a = mMatrix.a, b = mMatrix.b, c = mMatrix.c, d = mMatrix.d;
  for (int i = 0; i < 4; ++i) {
    const Vector3& o = (*mOrigin)[i];
    const float dx = o.x - mPivotX;
    // Corners run upwards but the pivot and matrix run downwards, so y is flipped here and back
    // again below. For a 100 by 50 quad with no pivot and an identity matrix, the bottom-left
    // corner gets dy 50 and ends at (0, -50).
    const float dy = (mNativeHeight - o.y) - mPivotY;
    sScratch[i] = Vector3{a * dx + c * dy, -(b * dx + d * dy), o.z};
  }
  mMesh->setVertices(sScratch);
}

void Quad::transformationMatrix(const foundation::geom::Matrix& matrix) {
  mMatrix = matrix;
  mHasMatrix = true;
  // The transform is written just when the position differs; the vertices are recomputed in either
  // case.
  if (mLocalPosition.x != matrix.tx || mLocalPosition.y != -matrix.ty) {
    mLocalPosition.x = matrix.tx;
    mLocalPosition.y = -matrix.ty;
    if (!mDisposed) mTransform->setLocalPosition(mLocalPosition);
  }
  UpdatePivot();
}

void Quad::UpdateColor() {
  if (mDisposed) return;
  if (mRealAlpha < 0.001f) {
    mRenderer->setEnabled(false);
    return;
  }
  mRenderer->setEnabled(true);
  // Colour 0xff8000 splits into 255, 128, 0. Alpha is truncated, so 0.5 gives 127.
  const Color32 c{static_cast<std::uint8_t>((mColor >> 16) & 0xff), static_cast<std::uint8_t>((mColor >> 8) & 0xff),
                  static_cast<std::uint8_t>(mColor & 0xff), static_cast<std::uint8_t>(static_cast<int>(mRealAlpha * 255))};
  sColors.fill(c);
  mMesh->setColors(sColors);
}

void Quad::color(std::uint32_t value) {
  if (value == mColor) return;
  mColor = value;
  // Without a parent the mesh keeps its old colours until UpdateColor next runs; colors() sees the
  // new value at once.
  if (mParent != nullptr) UpdateColor();
}

const Quad::MaterialPtr& Quad::getNormalMaterial() {
  if (Stage::globalStage == nullptr) return sNoMaterial;
  return Stage::globalStage->quadMaterialManager().getSharedMaterial(mBlendMode);
}

const Quad::MaterialPtr& Quad::getClippedMaterial(int maskId) {
  if (Stage::globalStage == nullptr) return sNoMaterial;
  return Stage::globalStage->quadMaterialManager().getMaterialForMaskID(mBlendMode, maskId);
}

void Quad::updateDrawMode() {
  if (mDisposed) return;
  // Stencil mode takes its material from the mask manager directly; the other modes go through
  // virtual getters that a subclass may replace.
  if (mDrawMode == DRAW_MODE_STENCIL) {
    if (Stage::globalStage != nullptr)
      mRenderer->setSharedMaterial(Stage::globalStage->maskMaterialManager().getMaterialForMaskID(mBlendMode, mMaskId));
  } else if (mDrawMode == DRAW_MODE_MASK) {
    mRenderer->setSharedMaterial(getClippedMaterial(mMaskId));
  } else {
    mRenderer->setSharedMaterial(getNormalMaterial());
  }
}

Point Quad::globalToLocal(const Point& globalPoint, Point* result) {
  Point p = DisplayObject::globalToLocal(globalPoint);
  if (mHasMatrix) {
    foundation::geom::Matrix inverse = mMatrix;
    inverse.invert();
    // The translation is left out because it sits in the transform. With a and d at 2 and b and c
    // at 0, (10, 6) becomes (5, 3).
    p = Point(inverse.a * p.x + inverse.c * p.y, inverse.b * p.x + inverse.d * p.y);
  }
  if (result != nullptr) *result = p;
  return p;
}

Rectangle& Quad::getBounds(DisplayObject* targetSpace, Rectangle& result) {
  if (targetSpace == this) {
    result.setTo(-mPivotX, -mPivotY, mNativeWidth, mNativeHeight);
    return result;
  }
  // A matrix, a rotation or a target other than the parent needs the renderer's bounds; the
  // arithmetic below handles scale and position alone.
  if (mHasMatrix || (targetSpace != nullptr && (targetSpace != parentObject() || rotation() != 0))) {
    rendererBoundsToTargetRectabgle(*mRenderer, targetSpace, result);
    return result;
  }
  const float sx = scaleX(), sy = scaleY();
  float rx = x() - sx * mPivotX, ry = y() - sy * mPivotY;
  float rw = sx * mNativeWidth, rh = sy * mNativeHeight;
  // A negative scale mirrors the quad, so the rectangle is turned to a positive size: x 10, scale
  // -2 and width 5 give x 0 and width 10.
  if (rw < 0) {
    rx += rw;
    rw = -rw;
  }
  if (rh < 0) {
    ry += rh;
    rh = -rh;
  }
  result.setTo(rx, ry, rw, rh);
  return result;
}

void Quad::alignPivot(const char* hAlign, const char* vAlign) {
  const std::string_view h = hAlign != nullptr ? hAlign : "left";
  const std::string_view v = vAlign != nullptr ? vAlign : "top";
  // Null means left and top, and an unknown word also gives 0. The pivot is in unscaled units.
  mPivotX = h == "right" ? mNativeWidth : (h == "center" ? mNativeWidth * 0.5f : 0.f);
  mPivotY = v == "bottom" ? mNativeHeight : (v == "center" ? mNativeHeight * 0.5f : 0.f);
  UpdatePivot();
}

const Quad::Corners& Quad::vertices() const {
  const float w = mNativeWidth, h = mNativeHeight;
  // Built from size and pivot alone, without mMatrix; QuadBatch applies position, rotation and
  // scale itself.
  sScratch[0] = Vector3{-mPivotX, mPivotY - h, 0};
  sScratch[1] = Vector3{w - mPivotX, mPivotY - h, 0};
  sScratch[2] = Vector3{-mPivotX, mPivotY, 0};
  sScratch[3] = Vector3{w - mPivotX, mPivotY, 0};
  return sScratch;
}

const std::array<int, 6>& Quad::triangles() { return sIndices; }

const std::array<Color32, 4>& Quad::colors() const {
  const Color32 c{static_cast<std::uint8_t>((mColor >> 16) & 0xff), static_cast<std::uint8_t>((mColor >> 8) & 0xff),
                  static_cast<std::uint8_t>(mColor & 0xff), static_cast<std::uint8_t>(static_cast<int>(mAlpha * 255))};
  sColors.fill(c);
  return sColors;
}

}  // namespace lumen::display
