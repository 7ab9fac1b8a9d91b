#pragma once
#include "vantrel/lumen/LumenNamespace.h"

#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"

namespace lumen::display {
class Image;
}
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}

namespace vantrel::lumen::location {

// A speech bubble over a target on the map: placed above it when there is
// room, else below, else beside; closed by the next touch or after 10 s.
class BubbleCatPanel : public ::lumen::display::Sprite {
 public:
  static constexpr const char* BUBBLE_BACK = "CatBubbleBg";
  static constexpr float WIDTH = 400;
  static constexpr float HEIGHT = 165;
  static constexpr std::uint32_t FONT_COLOR = 0x723007;
  static constexpr float TEXT_WIDTH_PADDING = 20;
  static constexpr float TEXT_HEIGHT_PADDING = 13;
  static constexpr float CLOSE_AFTER = 10;

  BubbleCatPanel();
  ~BubbleCatPanel() override;
  void dispose() override;

  virtual void update(const std::string& text, const foundation::geom::Rectangle& target,
                      const foundation::geom::Point& targetGlobal, float stageHeight = 0);
  virtual void updatePosition();
  virtual void show();
  virtual void addListener();
  virtual void close();
  virtual void closeBubbleHandler(::lumen::events::Event* event);

  ::lumen::display::Sprite* content() const { return _content.get(); }
  ::lumen::text::TextField* text() const { return _txtText.get(); }

 protected:
  std::shared_ptr<::lumen::display::Sprite> _content;
  std::shared_ptr<::lumen::display::Image> _imgBackground;
  std::shared_ptr<::lumen::text::TextField> _txtText;
  foundation::geom::Rectangle _catSize;
  foundation::geom::Point _catGlobalPoint;
  float _stageHeight = 0;
  // The stage listened to, while listening.
  ::lumen::display::DisplayObject* _listenedStage = nullptr;
};

}  // namespace vantrel::lumen::location
