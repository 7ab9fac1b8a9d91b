/*
 * Creates the text fields of the map's road points on demand and fills them. The first setText or
 * setTimerText call builds a field and hangs it on the container its slot supplies; later calls
 * only replace the string. Both classes take their typeface from locationLevelFont, and the level
 * number also gets the outline from glow.
 */
#include "pollek/location/PollekLocationRoadPoint.h"

#include "display/misc/TextStyleHelper.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "pollek/ui/PollekBitmapFontsManager.h"

namespace pollek::location {

std::string locationLevelFont() {
  // The cast also covers a null instance: with no manager, or one of another type, the engine's
  // label font is used.
  if (auto* fonts = dynamic_cast<ui::PollekBitmapFontsManager*>(vantrel::ui::BitmapFontsManager::getInstance()))
    return fonts->locationLevelFont();
  return vantrel::lumen::location::labelFont();
}

void glow(::lumen::text::TextField& text, std::uint32_t color) {
  // The built-in font has no glowing form.
  if (text.fontName() == ::lumen::text::BitmapFont::MINI) return;
  text.style(vantrel::misc::TextStyleHelper::createGlow(4, 2000, color));
}

void PollekLocationRoadPoint::setText(const std::string& text) {
  if (!_txtLevelNumber) {
    auto* container = getTextContainer();
    // Nothing is stored here, so the next call tries again with its own text.
    if (!container) return;
    try {
      _txtLevelNumber = std::make_shared<::lumen::text::TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", locationLevelFont(),
                                                                    16.f, WHITE, false);
    } catch (const std::exception& e) {
      // The field's constructor may throw; the member then stays null and the map goes on without
      // a number.
      Cc::errorch("LocationRoadPoint", std::string("No level number: ") + e.what());
      return;
    }
    glow(*_txtLevelNumber, 0x0B4599);
    _txtLevelNumber->x(-19);
    _txtLevelNumber->y(-11);
    _txtLevelNumber->touchable = false;
    _txtLevelNumber->autoScale(true);
    container->addChild(_txtLevelNumber);
  }
  _txtLevelNumber->text(text);
}

// Deliberately empty: it keeps the base class from writing a level number on an event point.
void PollekEventRoadPoint::setText(const std::string&) {}

void PollekEventRoadPoint::setTimerText(const std::string& text) {
  // Built once, as the level number is, but without a glow.
  if (!_txtTimer) {
    auto* container = getTimerTextContainer();
    if (!container) return;
    try {
      _txtTimer = std::make_shared<::lumen::text::TextField>(TIMER_TEXT_WIDTH, TIMER_TEXT_HEIGHT, "",
                                                              locationLevelFont(), 29.f,
                                                              COLOR, false);
    } catch (const std::exception& e) {
      Cc::errorch("LocationRoadPoint", std::string("No timer text: ") + e.what());
      return;
    }
    _txtTimer->x(-27);
    _txtTimer->y(-16);
    _txtTimer->touchable = false;
    _txtTimer->autoScale(true);
    container->addChild(_txtTimer);
  }
  _txtTimer->text(text);
}

}  // namespace pollek::location
