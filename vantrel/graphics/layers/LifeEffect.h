#pragma once
#include <functional>
#include <memory>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
class Image;
}  // namespace lumen::display
namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::graphics::layers {

// One heart flying from where a life was won to the lives panel, on the
// layer it is configured on. It grows or shrinks from the size of what it
// leaves to the size of what it flies to.
class LifeEffect : public foundation::Object {
 public:
  explicit LifeEffect(std::shared_ptr<lumen::textures::LumenTexture> texture);
  ~LifeEffect() override;

  // From the centre of `from` to the centre of `to` (plus the offsets), in
  // the coordinates of `layer`, which then shows the heart. False when
  // there is nothing to fly from or to.
  bool configure(lumen::display::DisplayObjectContainer& layer, lumen::display::DisplayObject* from,
                 lumen::display::DisplayObject* to, float offsetX = 0, float offsetY = 0);
  // Flies over `time` seconds; `landed` runs once, in the frame it lands.
  void animate(float time, std::function<void()> landed);
  // Stops a flight without landing and takes the heart off its layer.
  void destroy();

  bool flying() const { return _flying; }
  const std::shared_ptr<lumen::display::Image>& heart() const { return _heart; }
  foundation::geom::Point target() const { return _to; }

 private:
  std::shared_ptr<lumen::display::Image> _heart;
  foundation::geom::Point _to;
  float _endScale = 1;
  bool _flying = false;
};

}  // namespace vantrel::graphics::layers
