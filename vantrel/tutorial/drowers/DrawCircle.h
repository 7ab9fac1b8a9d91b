#pragma once
#include <array>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "vantrel/tutorial/drowers/DrowerBase.h"

namespace lumen::display {
class DisplayObject;
class Image;
}  // namespace lumen::display
namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::tutorial::drowers {

// The four sector images of one round hole, shared by the round drawers.
struct CircleSectors {
  static constexpr const char* SUBTEXTURE_CIRCLE_MASK_SECTOR = "TutorCircleMask";
  static constexpr int CIRCLE_MASK_SECTOR_SIZE = 150;
  static constexpr float CIRCLE_MASK_ALPHA = 0.5f;
  static constexpr std::array<float, 4> ROTATIONS{0.f, static_cast<float>(std::numbers::pi / 2),
                                                  static_cast<float>(std::numbers::pi),
                                                  static_cast<float>(-std::numbers::pi / 2)};

  // The sector texture of the dialog atlas; null (logged) without it.
  static std::shared_ptr<lumen::textures::LumenTexture> texture();
  // Stamps the four quadrants around the centre at radius r.
  void stamp(TutorialViewBlocker& blocker, const foundation::geom::Point& centre, float r);

  std::shared_ptr<lumen::textures::LumenTexture> holeSector;
  std::shared_ptr<lumen::display::Image> image;
};

// One round hole around a point of a display object.
class DrawCircle : public DrowerBase {
 public:
  static constexpr const char* SUBTEXTURE_CIRCLE_MASK_SECTOR = CircleSectors::SUBTEXTURE_CIRCLE_MASK_SECTOR;
  static constexpr int CIRCLE_MASK_SECTOR_SIZE = CircleSectors::CIRCLE_MASK_SECTOR_SIZE;
  static constexpr float CIRCLE_MASK_ALPHA = CircleSectors::CIRCLE_MASK_ALPHA;

  DrawCircle(std::shared_ptr<lumen::display::DisplayObject> sprite, int x, int y, int radius);
  void render() override;

 private:
  std::shared_ptr<lumen::display::DisplayObject> _sprite;
  int _x;
  int _y;
  int _radius;
  std::vector<foundation::geom::Rectangle> _rects;
  CircleSectors _holeSector;
};

}  // namespace vantrel::tutorial::drowers
