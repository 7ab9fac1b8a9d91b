/*
 * Fills a queue during updates and hands images out from its front, falling back to building one
 * on demand; the latest pool constructed is the shared instance.
 */
#include "display/display/ImagePool.h"

#include <algorithm>

#include "display/display/Image.h"

namespace lumen::display {

ImagePool* ImagePool::instance = nullptr;

ImagePool::ImagePool(host::engine::SceneObject& owner) : Component(owner) { instance = this; }

ImagePool::~ImagePool() {
  if (instance == this) instance = nullptr;
}

void ImagePool::update() {
  // Images built on demand count too, so they shorten the filling. Without them, 4000 images take
  // 16 updates of 250.
  if (mMade >= POLL_SIZE) return;
  const int count = std::min(IMAGES_PER_FRAME, POLL_SIZE - mMade);
  for (int i = 0; i < count; ++i) mImages.push_back(std::make_shared<Image>());
  mMade += count;
}

std::shared_ptr<Image> ImagePool::fromPool() {
  if (mImages.empty()) {
    ++mMade;
    return std::make_shared<Image>();
  }
  std::shared_ptr<Image> image = std::move(mImages.front());
  mImages.pop_front();
  return image;
}

}  // namespace lumen::display
