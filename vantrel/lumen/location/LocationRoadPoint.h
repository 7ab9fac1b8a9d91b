#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace lumen::text {
class TextField;
}

namespace vantrel::lumen::location {

// The font of the map's level numbers: the manager's default, else the
// built-in one.
std::string labelFont();

// The level label of the map road: an armature whose animation is its
// state (locked, unlocking, stars) with the level number on the slot "text".
class LocationRoadPoint : public loader::RigAnimationClip {
 public:
  static constexpr const char* UNLOCKED_ANIMATION = "unlockedAnimation";
  static constexpr const char* LOCKED = "locked";
  static constexpr std::array<const char*, 4> STARS{"noneStar", "bronzeStar", "silverStar", "goldStar"};
  static constexpr std::array<const char*, 4> STARS_END{"noneStar", "bronzeStarEnd", "silverStarEnd", "goldStarEnd"};
  static constexpr std::uint32_t WHITE = 0xFFFFFF;
  static constexpr int TEXT_WIDTH = 36;
  static constexpr int TEXT_HEIGHT = 22;

  LocationRoadPoint();
  ~LocationRoadPoint() override;

  virtual bool isLocked() const;
  virtual void setStateLocked();
  virtual void setStateUnlockedAnimation();
  virtual void setStateZeroStar();
  virtual ::lumen::display::DisplayObjectContainer* getTextContainer();
  // Star counts outside 0..3 are held to that range.
  virtual void setStateStar(int starCount, bool animate, CompleteCallback callback = nullptr);
  virtual void setText(const std::string& text);

  ::lumen::text::TextField* txtLevelNumber() const { return _txtLevelNumber.get(); }

  // Bounds in the location UI's space, raised at the top; set by the view.
  foundation::geom::Rectangle locationBounds;

 protected:
  std::shared_ptr<::lumen::text::TextField> _txtLevelNumber;
};

}  // namespace vantrel::lumen::location
