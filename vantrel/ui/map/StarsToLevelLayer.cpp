/*
 * Plays the newly earned stars of a won level one after another at that level's holder. create
 * builds the layer and puts it into the ui container; playStarsAnimation then finds the holder,
 * schedules a delayed call per star plus a final one, and places the layer. completeAnimation
 * removes the stars and calls the owner's callback. The delayed calls and the resize listener
 * refer to this object, so both dispose and the destructor cancel them.
 */
#include "vantrel/ui/map/StarsToLevelLayer.h"

#include <cmath>
#include <numbers>

#include "display/game/Delayed.h"
#include "foundation/events/Listening.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/lumen/location/ILocation.h"

namespace vantrel::ui::map {

using Callback0 = game::Delayed::Callback0;

StarsToLevelLayer::StarsToLevelLayer(domain::LevelResultDO* result, ::lumen::display::DisplayObjectContainer* ui,
                                     lumen::location::ILocation* location)
    : _location(location), _ui(ui), _result(result ? std::make_shared<domain::LevelResultDO>(*result) : nullptr) {
  scaleX(0.5f);
  scaleY(0.5f);
  if (auto* repository = app::Repository::getInstance()) _resizer = repository->resizer();
  listenResize(true);
}

std::shared_ptr<StarsToLevelLayer> StarsToLevelLayer::create(domain::LevelResultDO* result,
                                                             ::lumen::display::DisplayObjectContainer* ui,
                                                             lumen::location::ILocation* location) {
  auto layer = std::make_shared<StarsToLevelLayer>(result, ui, location);
  // Called after construction because onResize needs a shared pointer to this layer, which
  // weak_from_this cannot supply inside the constructor. No holder is set yet, so this adds the
  // layer to ui without positioning it.
  layer->onResize();
  return layer;
}

StarsToLevelLayer::~StarsToLevelLayer() {
  listenResize(false);
  game::Delayed::killCallsTo(Callback0(this, &StarsToLevelLayer::showStarAnimation));
  game::Delayed::killCallsTo(Callback0(this, &StarsToLevelLayer::completeAnimation));
}

void StarsToLevelLayer::listenResize(bool on) {
  foundation::events::setListening(_resizer, app::GameResizer::GAME_RESIZE_EVENT, on, this,
                                   &StarsToLevelLayer::onResizeEvent);
  // Forgetting the resizer means that a destructor running after dispose no longer touches it.
  if (!on) _resizer = nullptr;
}

bool StarsToLevelLayer::isNeedShowStars() const {
  if (!_result || !_result->endedLevel()) return false;
  if (_result->result() != std::optional<std::string>(domain::LevelResultDO::WIN_RESULT)) return false;
  // A win that only equals or falls below the earlier star count shows nothing.
  return _result->previousStar() < _result->endedLevel()->star();
}

std::shared_ptr<loader::RigAnimationClip> StarsToLevelLayer::createStar() const {
  auto common = loader::AssetManager::getByName("COMMON");
  return common ? common->createRigAnimationClip(STAR) : nullptr;
}

void StarsToLevelLayer::playStarsAnimation(Callback onComplete) {
  const auto& level = _result ? _result->endedLevel() : nullptr;
  _currentContainer = level && _location ? _location->findHolder(level->level()) : nullptr;
  _firstStar = _currentContainer ? createStar() : nullptr;
  if (!_firstStar) {
    // Nothing to show the stars at, or no stars to show.
    _currentContainer = nullptr;
    if (onComplete) onComplete();
    return;
  }
  _onComplete = std::move(onComplete);
  const int stars = level->star() - _result->previousStar();
  // With 1 star before and 3 now, two stars start at delays 0 and 0.5, and completion comes at 2 *
  // 0.5 + 1 = 2.0, after the last star has had its full length.
  for (int i = 0; i < stars; ++i)
    game::Delayed::call0(static_cast<float>(i * DELAY_STARS), Callback0(this, &StarsToLevelLayer::showStarAnimation));
  game::Delayed::call0(static_cast<float>(stars * DELAY_STARS + STARS_ANIMATION_LENGTH),
                       Callback0(this, &StarsToLevelLayer::completeAnimation));
  // Now that _currentContainer is set, this call does the actual positioning.
  onResize();
}

void StarsToLevelLayer::showStarAnimation() {
  // The first call uses the star made in advance; later calls create their own. A star that cannot
  // be made is skipped, and completion still comes since it is scheduled separately.
  auto star = _firstStar ? std::move(_firstStar) : createStar();
  _firstStar = nullptr;
  if (!star) return;
  star->gotoAndPlay(STAR);
  addChild(star);
}

void StarsToLevelLayer::onResize(foundation::events::Event*) {
  auto self = std::dynamic_pointer_cast<::lumen::display::DisplayObject>(weak_from_this().lock());
  if (_ui && self) _ui->addChild(self);
  if (!_currentContainer || !_ui) return;
  // Bounds are in the holder's own space. The point below is the centre only when the box starts
  // at 0: x -20 with width 40 gives 10, not 0.
  const foundation::geom::Rectangle box = _currentContainer->getBounds(_currentContainer);
  // Half of the right and of the bottom edge, as the stars were drawn for.
  const foundation::geom::Point local((box.x + box.width) * 0.5f, (box.y + box.height) * 0.5f);
  // Holder and layer have different parents, so the point goes through global coordinates into
  // those of ui.
  const foundation::geom::Point place = _ui->globalToLocal(_currentContainer->localToGlobal(local));
  x(place.x);
  y(place.y);
  // The lean is -75 degrees: x 249 is rotated, x 250 stays upright.
  rotation(place.x < ROTATE_STARS_MAX_X ? static_cast<float>(-5 * std::numbers::pi / 12) : 0.f);
}

void StarsToLevelLayer::completeAnimation() {
  _firstStar = nullptr;
  removeChildren(0, -1, true);
  // Clearing the member before the call makes playing() false by then and lets the callback start
  // a new run.
  Callback callback = std::move(_onComplete);
  _onComplete = nullptr;
  _currentContainer = nullptr;
  if (callback) callback();
}

void StarsToLevelLayer::dispose() {
  listenResize(false);
  game::Delayed::killCallsTo(Callback0(this, &StarsToLevelLayer::showStarAnimation));
  game::Delayed::killCallsTo(Callback0(this, &StarsToLevelLayer::completeAnimation));
  // The waiting callback is dropped, not called.
  _onComplete = nullptr;
  _currentContainer = nullptr;
  _firstStar = nullptr;
  Sprite::dispose();
}

}  // namespace vantrel::ui::map
