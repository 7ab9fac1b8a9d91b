#pragma once
#include "display/display/Image.h"

namespace lumen::display {

// An image used only as a template for batching: position, rotation, scale
// and UVs live in its own fields, never in the scene object.
class QImage : public Image {
 public:
  explicit QImage(TexturePtr texture);

  float width() override { return mNativeWidth * mLocalScale.x; }
  void width(float value) override { mLocalScale.x = value / mNativeWidth; }
  float height() override { return mNativeHeight * mLocalScale.y; }
  void height(float value) override { mLocalScale.y = value / mNativeHeight; }
  float x() const override { return mLocalPosition.x; }
  void x(float value) override { mLocalPosition.x = value; }
  float y() const override { return -mLocalPosition.y; }
  void y(float value) override { mLocalPosition.y = -value; }
  float scaleX() const override { return mLocalScale.x; }
  void scaleX(float value) override { mLocalScale.x = value; }
  float scaleY() const override { return mLocalScale.y; }
  void scaleY(float value) override { mLocalScale.y = value; }
  float rotation() const override { return -mRotation; }
  void rotation(float radians) override { mRotation = -radians; }
  void setTexCoordsTo(int vertex, float u, float v) override;
  const UVs& uv() override { return mUV; }

  void applyUV();

 private:
  UVs mUV{};
  float mRotation = 0;
};

}  // namespace lumen::display
