/*
 * Shows a text in a bubble near a target and takes it away on a touch or a timeout. The
 * constructor tolerates a missing background or a failing text field: it logs the problem and goes
 * on without that child. update stores the target, restarts the timeout and places the content,
 * while show arranges for the stage listener, so the panel must be on the stage when that delayed
 * call runs. Touch and timeout both end in close.
 */
#include "vantrel/lumen/location/BubbleCatPanel.h"

#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchEvent.h"
#include "display/game/Delayed.h"
#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/ui/AtlasArray.h"

namespace vantrel::lumen::location {

using game::Delayed;

BubbleCatPanel::BubbleCatPanel() {
  _content = std::make_shared<::lumen::display::Sprite>();
  addChild(_content);
  std::shared_ptr<::lumen::textures::LumenTexture> texture;
  if (auto library = loader::AssetManager::getByName(loader::CoreLoaderBase::UI_ATLAS))
    if (auto atlas = library->getAtlas()) texture = atlas->getTexture(BUBBLE_BACK, true);
  if (texture) {
    _imgBackground = std::make_shared<::lumen::display::Image>(texture);
    _imgBackground->width(WIDTH);
    _imgBackground->height(HEIGHT);
    _content->addChild(_imgBackground);
  } else {
    Cc::errorch("BubbleCatPanel", std::string("No texture ") + BUBBLE_BACK);
  }
  try {
    // The text box is the bubble less its padding on both sides: 400 - 2 * 20 = 360 wide and 165 -
    // 2 * 13 = 139 high.
    _txtText = std::make_shared<::lumen::text::TextField>(static_cast<int>(WIDTH - 2 * TEXT_WIDTH_PADDING),
                                                          static_cast<int>(HEIGHT - 2 * TEXT_HEIGHT_PADDING), "",
                                                          labelFont(), 20.f, FONT_COLOR, false);
    _txtText->x(TEXT_WIDTH_PADDING);
    _txtText->y(TEXT_HEIGHT_PADDING);
    _txtText->autoScale(true);
    _content->addChild(_txtText);
  } catch (const std::exception& e) {
    Cc::errorch("BubbleCatPanel", std::string("No text: ") + e.what());
  }
}

BubbleCatPanel::~BubbleCatPanel() = default;

void BubbleCatPanel::dispose() {
  // Both delayed calls point at this panel and would otherwise run on it after disposal.
  Delayed::killCallsTo(Delayed::Callback0(this, &BubbleCatPanel::close));
  Delayed::killCallsTo(Delayed::Callback0(this, &BubbleCatPanel::addListener));
  if (_listenedStage) {
    _listenedStage->removeEventListener(::lumen::events::TouchEvent::TOUCH,
                                        ::lumen::events::EventListener(this, &BubbleCatPanel::closeBubbleHandler));
    _listenedStage = nullptr;
  }
  Sprite::dispose();
}

void BubbleCatPanel::update(const std::string& text, const foundation::geom::Rectangle& target,
                            const foundation::geom::Point& targetGlobal, float stageHeight) {
  _catSize = target;
  _catGlobalPoint = targetGlobal;
  _stageHeight = stageHeight;
  if (_txtText) _txtText->text(text);
  // The earlier timer has to go first: after a second update at 8 s it would close the new text
  // only 2 s later.
  Delayed::killCallsTo(Delayed::Callback0(this, &BubbleCatPanel::close));
  Delayed::call0(CLOSE_AFTER, Delayed::Callback0(this, &BubbleCatPanel::close));
  updatePosition();
}

// The target rectangle positions the content; the global point only decides which side has room.
void BubbleCatPanel::updatePosition() {
  const float x = _catSize.x, y = _catSize.y, w = _catSize.width, h = _catSize.height;
  const float cw = WIDTH, ch = HEIGHT, py = _catGlobalPoint.y;
  const float centred = x + w / 2 - cw / 2;
  _content->x(centred);
  // With HEIGHT 165 the bubble goes above only when the target's global y is over 2 * 165 + 150 =
  // 480.
  if (py - 2 * ch > 150) {
    _content->y(y - ch);
    return;
  }
  // A target at global y 300 and 100 high needs a stage taller than 565. The default stageHeight
  // of 0 rules this side out for a target at y 0 or more.
  if (_stageHeight > py + h + ch) {
    _content->y(y + h);
    return;
  }
  _content->y(y + h / 2 - ch / 2);
  auto* repository = app::Repository::getInstance();
  const float stageWidth = repository ? static_cast<float>(repository->stageWidth()) : 0.f;
  // Right is tried first, then left, each with a margin of 100. When neither fits, the centred x
  // set above stays and the bubble covers the target.
  if (x + w + cw < stageWidth - 100)
    _content->x(x + w);
  else if (x - cw > 100)
    _content->x(x - cw);
}

void BubbleCatPanel::show() { Delayed::call0(0, Delayed::Callback0(this, &BubbleCatPanel::addListener)); }

void BubbleCatPanel::addListener() {
  auto* stage = this->stage();
  // A second show must not register twice. Without a stage nothing is retried, and the timeout
  // alone closes the panel.
  if (!stage || _listenedStage) return;
  _listenedStage = stage;
  stage->addEventListener(::lumen::events::TouchEvent::TOUCH,
                          ::lumen::events::EventListener(this, &BubbleCatPanel::closeBubbleHandler));
}

void BubbleCatPanel::close() {
  if (_listenedStage) {
    // Removed from the remembered stage, because stage() may no longer answer the one that was
    // listened to.
    _listenedStage->removeEventListener(::lumen::events::TouchEvent::TOUCH,
                                        ::lumen::events::EventListener(this, &BubbleCatPanel::closeBubbleHandler));
    _listenedStage = nullptr;
  }
  removeFromParent();
}

void BubbleCatPanel::closeBubbleHandler(::lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<::lumen::events::TouchEvent*>(event);
  if (!touchEvent) return;
  if (touchEvent->getTouch(touchEvent->target(), ::lumen::events::TouchPhase::BEGAN)) close();
}

}  // namespace vantrel::lumen::location
