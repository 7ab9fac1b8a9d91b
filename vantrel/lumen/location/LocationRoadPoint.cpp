/*
 * Shows a level's state by playing the matching animation, and its number in a text field created
 * on the first setText. The state is not stored separately: isLocked asks the clip which state it
 * is in. Unlocking runs on into the zero-star state by itself.
 */
#include "vantrel/lumen/location/LocationRoadPoint.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace vantrel::lumen::location {

// Gives "mini" both when there is no manager and when the manager throws a std::exception.
std::string labelFont() {
  auto* fonts = ui::BitmapFontsManager::getInstance();
  if (fonts) {
    try {
      return fonts->defaultFont();
    } catch (const std::exception&) {
      // A manager without fonts of its own: the built-in one.
    }
  }
  return "mini";
}

LocationRoadPoint::LocationRoadPoint() { useHandCursor(true); }
LocationRoadPoint::~LocationRoadPoint() = default;

bool LocationRoadPoint::isLocked() const { return getCurrentState() == LOCKED; }

void LocationRoadPoint::setStateLocked() { gotoAndPlay(LOCKED); }

void LocationRoadPoint::setStateUnlockedAnimation() {
  // The completion callback moves the label on to zero stars, so the caller need not follow up.
  gotoAndPlay(UNLOCKED_ANIMATION, OWN_PLAY_TIMES, [this] { setStateZeroStar(); });
}

// Both name arrays hold "noneStar" at index 0, so the animate flag makes no difference for zero
// stars.
void LocationRoadPoint::setStateZeroStar() { setStateStar(0, false); }

::lumen::display::DisplayObjectContainer* LocationRoadPoint::getTextContainer() { return getBoneSlot("text"); }

void LocationRoadPoint::setStateStar(int starCount, bool animate, CompleteCallback callback) {
  // The clamp comes before the cast and keeps the index inside the four names: 5 becomes 3 and
  // plays "goldStar" or "goldStarEnd", and -1 becomes 0.
  const auto index = static_cast<std::size_t>(std::clamp(starCount, 0, 3));
  gotoAndPlay(animate ? STARS[index] : STARS_END[index], OWN_PLAY_TIMES, std::move(callback));
}

void LocationRoadPoint::setText(const std::string& text) {
  if (!_txtLevelNumber) {
    auto* container = getTextContainer();
    // Without the slot there is nowhere to show the number.
    if (!container) return;
    try {
      // If construction throws, the member stays null and the next setText tries again.
      _txtLevelNumber =
          std::make_shared<::lumen::text::TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", labelFont(), 36.f, WHITE, false);
    } catch (const std::exception& e) {
      Cc::errorch("LocationRoadPoint", std::string("No level number: ") + e.what());
      return;
    }
    // Offsets of -18 and -11, half the field's size, centre it on the slot's origin.
    _txtLevelNumber->x(-TEXT_WIDTH / 2.f);
    _txtLevelNumber->y(-TEXT_HEIGHT / 2.f);
    _txtLevelNumber->touchable = false;
    _txtLevelNumber->autoScale(true);
    container->addChild(_txtLevelNumber);
  }
  _txtLevelNumber->text(text);
}

}  // namespace vantrel::lumen::location
