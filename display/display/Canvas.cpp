/*
 * Turns filled shapes into one coloured mesh. Each draw method passes a polygon to
 * appendPolygon(), which adds its triangles, vertices and colours to running arrays and hands the
 * full arrays to the mesh, so the cost of a draw grows with what is already there. The polygons
 * are kept as well for hit tests. Materials come from the global stage and follow draw mode, blend
 * mode and mask id.
 */
#include "display/display/Canvas.h"

#include "display/display/MaterialManager.h"
#include "display/display/Stage.h"
#include "display/geom/Ellipse.h"
#include "display/geom/Polygon.h"
#include "display/geom/Rectangle.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"

namespace lumen::display {

namespace {
const Canvas::MaterialPtr sNoMaterial;
}

Canvas::Canvas() {
  name("Canvas");
  mFilter = mSceneObject->addComponent<host::engine::MeshFilter>();
  mRenderer = mSceneObject->addComponent<host::engine::MeshRenderer>();
  if (Stage::globalStage != nullptr)
    mRenderer->setSharedMaterial(Stage::globalStage->quadMaterialManager().getSharedMaterial());
  mMesh = host::engine::Mesh::create();
  mFilter->setMesh(mMesh);
}

Canvas::~Canvas() = default;

void Canvas::dispose() {
  if (mMesh) mMesh->destroy();
  DisplayObject::dispose();
}

void Canvas::beginFill(std::uint32_t color, float alpha) {
  mFillColor = color;
  mFillAlpha = alpha;
}

// Back to opaque white, the defaults of beginFill(); shapes already drawn keep their colours.
void Canvas::endFill() { beginFill(0xffffff, 1); }

void Canvas::drawCircle(float x, float y, float radius) { appendPolygon(geom::Polygon::createCircle(x, y, radius)); }

void Canvas::drawEllipse(float x, float y, float width, float height) {
  // The polygon takes a centre and radii while the caller gives a box: x 10 and width 40 become
  // centre 30 and radius 20.
  appendPolygon(geom::Polygon::createEllipse(x + width / 2, y + height / 2, width / 2, height / 2));
}

void Canvas::drawRectangle(float x, float y, float width, float height) {
  appendPolygon(geom::Polygon::createRectangle(x, y, width, height));
}

void Canvas::drawPolygon(const std::shared_ptr<geom::Polygon>& polygon) { appendPolygon(polygon); }

void Canvas::appendPolygon(const std::shared_ptr<geom::Polygon>& polygon) {
  const std::size_t firstIndex = mIndexData.size();
  const int firstVertex = static_cast<int>(mVertexData.size());
  polygon->triangulate(mIndexData);
  polygon->copyToVertexArry(mVertexData);
  // New indices count from the polygon's own first vertex. After 4 stored vertices, 0, 1, 2 become
  // 4, 5, 6, which is why firstVertex is read before the copy.
  for (std::size_t i = firstIndex; i < mIndexData.size(); ++i) mIndexData[i] += firstVertex;
  // Clamps to 0..1; NaN fails the first test and becomes 0. An alpha of 0.5 is stored as 127,
  // since the cast drops the fraction of 127.5.
  const float alpha = mFillAlpha > 0 ? (mFillAlpha < 1 ? mFillAlpha : 1.0f) : 0.0f;
  const host::engine::Color32 color{static_cast<std::uint8_t>(mFillColor >> 16), static_cast<std::uint8_t>(mFillColor >> 8),
                                    static_cast<std::uint8_t>(mFillColor), static_cast<std::uint8_t>(alpha * 255)};
  mColorData.insert(mColorData.end(), static_cast<std::size_t>(polygon->numVertices()), color);
  mPolygons.push_back(polygon);
  mMesh->setVertices(mVertexData);
  mMesh->setTriangles(mIndexData);
  mMesh->setColors(mColorData);
}

void Canvas::clear() {
  mPolygons.clear();
  mIndexData.clear();
  mVertexData.clear();
  mColorData.clear();
  mMesh->clear();
}

DisplayObject* Canvas::hitTest(const foundation::geom::Point& localPoint, bool forTouch) {
  if (forTouch && (!visible() || !touchable)) return nullptr;
  // Tests the shapes themselves, not their bounding box, so gaps between shapes are not hit.
  for (const auto& polygon : mPolygons)
    if (polygon->containsPoint(localPoint)) return this;
  return nullptr;
}

foundation::geom::Rectangle& Canvas::getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) {
  // A null target means the canvas's own space.
  if (targetSpace == nullptr) targetSpace = this;
  if (mMesh->vertexCount() > 0) {
    rendererBoundsToTargetRectabgle(*mRenderer, targetSpace, result);
    return result;
  }
  // An empty mesh has no extent, so the result is a zero-sized rectangle at the canvas's position,
  // with y negated from the engine's axis.
  host::engine::Vector3 p = mTransform->position();
  p = targetSpace->sceneTransform().inverseTransformPoint(p);
  result.setTo(p.x, -p.y, 0, 0);
  return result;
}

const Canvas::MaterialPtr& Canvas::getNormalMaterial() {
  if (Stage::globalStage == nullptr) return sNoMaterial;
  return Stage::globalStage->quadMaterialManager().getSharedMaterial(mBlendMode);
}

const Canvas::MaterialPtr& Canvas::getClippedMaterial(int maskId) {
  if (Stage::globalStage == nullptr) return sNoMaterial;
  return Stage::globalStage->quadMaterialManager().getMaterialForMaskID(mBlendMode, maskId);
}

// Mask shapes take the mask manager's material, clipped ones the quad material for their mask id,
// and the rest one chosen by blend mode alone. After disposal the renderer is left alone, because
// its scene object has been destroyed.
void Canvas::updateDrawMode() {
  if (mDisposed) return;
  if (mDrawMode == DRAW_MODE_STENCIL) {
    if (Stage::globalStage != nullptr)
      mRenderer->setSharedMaterial(Stage::globalStage->maskMaterialManager().getMaterialForMaskID(mBlendMode, mMaskId));
  } else if (mDrawMode == DRAW_MODE_MASK) {
    mRenderer->setSharedMaterial(getClippedMaterial(mMaskId));
  } else {
    mRenderer->setSharedMaterial(getNormalMaterial());
  }
}

void Canvas::UpdateDrawIndex() {
  if (!mDisposed) mRenderer->setSortingOrder(mDrawIndex);
}

void Canvas::sortingLayer(int value) {
  mLayer = value;
  if (!mDisposed) mRenderer->setSortingLayerID(value);
}

}  // namespace lumen::display
