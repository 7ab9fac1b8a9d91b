#pragma once
#include <deque>
#include <memory>

#include "host/engine/Component.h"

namespace lumen::display {

class Image;

// Pre-builds texture-less images a few per frame for the armature displays.
class ImagePool : public host::engine::Component {
 public:
  static constexpr int POLL_SIZE = 4000;
  static constexpr int IMAGES_PER_FRAME = 250;
  static ImagePool* instance;

  explicit ImagePool(host::engine::SceneObject& owner);
  ~ImagePool() override;

  void update() override;
  // The next ready image, or a new one when none is ready.
  std::shared_ptr<Image> fromPool();
  void reset() { mImages.clear(); }

  int made() const { return mMade; }
  std::size_t ready() const { return mImages.size(); }

 private:
  std::deque<std::shared_ptr<Image>> mImages;
  int mMade = 0;
};

}  // namespace lumen::display
