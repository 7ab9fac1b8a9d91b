/*
 * Builds the special drop view from pooled armatures: a looping body whose named slots are filled
 * with stone thumbnails and arrows. initialize picks the single or the poly layout, and
 * putIntoBody records each slot it changes. The base class lends the holders, advances the
 * registered ones and returns them to the pool. destroy uses the slot records to give the body its
 * own displays back, so slots should be filled through putIntoBody alone. actionAnimate later
 * plays the arrow that belongs to a neighbour cell.
 */
#include "vantrel/graphics/specialDrop/PolySpecialDropArrowView.h"

#include <algorithm>

#include "animation/core/BaseAnimation.h"
#include "inject/reflection/ClassBuilder.h"
#include "animation/core/BaseArmature.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::specialDrop {

// The keys have to equal the names the directions report, because a direction whose name is not
// found here gets no arrow.
const std::map<std::string, std::string>& PolySpecialDropArrowView::mapDirectionToSlotName() {
  static const std::map<std::string, std::string> map{{"BOTTOM", NAME_ARROW_SLOT_BOTTOM},
                                                      {"TOP", NAME_ARROW_SLOT_TOP},
                                                      {"LEFT", NAME_ARROW_SLOT_LEFT},
                                                      {"RIGHT", NAME_ARROW_SLOT_RIGHT}};
  return map;
}

PolySpecialDropArrowView::PolySpecialDropArrowView(game::GameCell* cell, StoneList gameStones, bool isPolydropArrow,
                                                   DirectionList polyDirections, double stonesRotation)
    : SpecialDropArrowView(cell, std::move(gameStones), isPolydropArrow), _stonesRotation(stonesRotation) {
  _polyDirections = std::move(polyDirections);
  // Makes the base's createStoneItem shift each thumbnail by half its scaled size.
  _needFixPivots = true;
}

PolySpecialDropArrowView::~PolySpecialDropArrowView() = default;

// The number in the name stops at the number of thumbnails shown: seven stones on a poly view give
// "square5", two on a single view give "semicircle2".
std::string PolySpecialDropArrowView::bodyAnimationName() const {
  const int count = static_cast<int>(std::min<std::size_t>(MAXIMUM_SPINING_STONES, _gameStones.size()));
  return std::string(_isPolydropArrow ? NAME_POLY_CELL : NAME_SINGLE_CELL) + std::to_string(count);
}

double PolySpecialDropArrowView::thumbnailRotation() const { return _stonesRotation; }

// Does nothing without a body, so the body has to be fetched before any slot is filled. A slot
// that held no display is recorded too, with a null original, so that destroy still takes the
// placed display out.
void PolySpecialDropArrowView::putIntoBody(const std::string& slotName,
                                           const std::shared_ptr<lumen::display::DisplayObject>& display) {
  if (!_bodyArmature || !display) return;
  auto original = Utils::replaceFastSlotDisplayObject(_bodyArmature->armature().get(), slotName, display);
  _replaced.push_back({slotName, std::move(original), display});
}

void PolySpecialDropArrowView::fillThumbnails() {
  const std::size_t count = std::min<std::size_t>(MAXIMUM_SPINING_STONES, _gameStones.size());
  // Slot names count from 1, so stone 0 goes into "conteiner1" and the fifth stone into
  // "conteiner5".
  for (std::size_t i = 0; i < count; ++i)
    putIntoBody(NAME_STONE_SLOT + std::to_string(i + 1), createStoneItem(*_gameStones[i], POOL_ID_STONES, STONES_SCALE));
}

static void playBody(const SpecialDropArrowView::HolderPtr& body, const std::string& animation) {
  if (!body || !body->armature() || !body->armature()->animation()) return;
  body->armature()->animation()->gotoAndPlay(animation, -1, -1, 0);
}

void PolySpecialDropArrowView::initialize() {
  // The base joins the juggler first; if the pool then has no body, the view stays initialized but
  // draws nothing.
  SpecialDropArrowView::initialize();
  if (_isPolydropArrow) {
    initializePolydropArrow();
    return;
  }
  _bodyArmature = geteAnimationFromPool(POOL_ID_SEMICIRCLE_BODY);
  if (!_bodyArmature) return;
  playBody(_bodyArmature, bodyAnimationName());
  _bodyArmature->y(SEMICIRCLE_DY);
  addChild(_bodyArmature);
  // Only registered holders are advanced by advanceTime; an unregistered body would stand still.
  _registeredAnimations.push_back(_bodyArmature);
  fillThumbnails();
  _animatedArmature = geteAnimationFromPool(POOL_ID_ARROW_SMALL);
  if (!_animatedArmature) return;
  // The single view has one arrow and puts it in the bottom slot, whatever the directions are.
  putIntoBody(NAME_ARROW_SLOT_BOTTOM, createAnimationSpriteWrapper(_animatedArmature, DROP_POINT_SCALE, DROP_POINT_SCALE));
  _registeredAnimations.push_back(_animatedArmature);
}

void PolySpecialDropArrowView::initializePolydropArrow() {
  _bodyArmature = geteAnimationFromPool(POOL_ID_SQUARE_BODY);
  if (!_bodyArmature) return;
  playBody(_bodyArmature, bodyAnimationName());
  addChild(_bodyArmature);
  _registeredAnimations.push_back(_bodyArmature);
  fillThumbnails();
  // With two stones the body plays "square2", and the first stone is shown a second time in
  // "conteiner3".
  if (_gameStones.size() == 2)
    putIntoBody(NAME_STONE_SLOT + std::string("3"), createStoneItem(*_gameStones[0], POOL_ID_STONES, STONES_SCALE));
  _animatedArmatures.clear();
  // Directions without a slot or without a free arrow are skipped, so _animatedArmatures can be
  // shorter than _polyDirections and its indexes need not match; that is why the direction is
  // stored beside the holder.
  for (const game::Direction* direction : _polyDirections) {
    auto slot = mapDirectionToSlotName().find(std::string(direction->name()));
    if (slot == mapDirectionToSlotName().end()) continue;
    HolderPtr arrow = geteAnimationFromPool(POOL_ID_ARROW_BIG);
    if (!arrow) continue;
    putIntoBody(slot->second, createAnimationSpriteWrapper(arrow, DROP_POINT_SCALE, DROP_POINT_SCALE));
    _registeredAnimations.push_back(arrow);
    _animatedArmatures.emplace_back(direction, arrow);
  }
}

void PolySpecialDropArrowView::actionAnimate(game::GameCell* neighbourCell, int playTimes) {
  HolderPtr arrow;
  std::string animation;
  if (_isPolydropArrow) {
    if (!neighbourCell) return;
    const game::Direction* direction = getDirectionByPosistions(neighbourCell->posX(), neighbourCell->posY());
    if (!direction) return;
    // Directions are compared by address. If one was listed twice the last holder wins, which is
    // also the one its slot shows, since the later arrow replaced the earlier.
    for (const auto& [d, holder] : _animatedArmatures)
      if (d == direction) arrow = holder;
    animation = NAME_POLY_ARROW;
  } else {
    arrow = _animatedArmature;
    animation = NAME_SINGLE_ARROW;
  }
  if (!arrow || !arrow->armature() || !arrow->armature()->animation()) return;
  arrow->armature()->animation()->gotoAndPlay(animation, -1, -1, playTimes);
}

void PolySpecialDropArrowView::destroy() {
  // The members are emptied into locals before the base runs: the local keeps the body's holder
  // alive for the slot repair below, and a second destroy finds nothing to restore.
  HolderPtr body = std::move(_bodyArmature);
  std::vector<Replaced> replaced;
  replaced.swap(_replaced);
  _animatedArmature.reset();
  _animatedArmatures.clear();
  // The holders go back first, so that they leave the wrappers before those
  // are dropped.
  SpecialDropArrowView::destroy();
  // The pooled body goes back with the displays it came with; what was put
  // into its slots leaves it.
  if (body)
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
      if (it->original) Utils::replaceFastSlotDisplayObject(body->armature().get(), it->slot, it->original);
      it->placed->removeFromParent(false);
    }
}

std::shared_ptr<SpecialDropArrowView> PolySpecialDropArrowView::clone() {
  auto copy = std::make_shared<PolySpecialDropArrowView>(_cell, _gameStones, _isPolydropArrow, _polyDirections,
                                                         _stonesRotation);
  copy->initialize();
  // The copy borrows armatures of its own and catches up with this view's clock in one step. Arrow
  // animations started by actionAnimate are not started on it.
  copy->advanceTime(_time);
  return copy;
}

// Views are made by the factories, never by the injector.
INJECT_EXTERNAL_CLASS(PolySpecialDropArrowView, "com.tramlo.vantrel.graphics.specialDrop.PolySpecialDropArrowView", "com.tramlo.vantrel.graphics.specialDrop.SpecialDropArrowView", nullptr);

}  // namespace vantrel::graphics::specialDrop
