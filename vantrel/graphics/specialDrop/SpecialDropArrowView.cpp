/*
 * Carries what special drop views share: the clock, the loan of pooled armatures, and the choice
 * of a stone's animation. initialize puts the view on the current juggler, whose advanceTime calls
 * drive the registered armatures. Holders taken through geteAnimationFromPool are noted in
 * _borrowedFromPool, and destroy hands them back and leaves the juggler. Subclasses build their
 * pictures with createStoneItem and createAnimationSpriteWrapper, which return sprites ready to be
 * put into a slot.
 */
#include "vantrel/graphics/specialDrop/SpecialDropArrowView.h"

#include "animation/core/BaseAnimation.h"
#include "inject/reflection/ClassBuilder.h"
#include "animation/core/BaseArmature.h"
#include "display/animation/Juggler.h"
#include "foundation/Cc.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::specialDrop {

using game::Direction;
using game::StoneEffect;
using game::StoneType;

SpecialDropArrowView::SpecialDropArrowView(game::GameCell* cell, StoneList gameStones, bool isPolydropArrow)
    : _gameStones(std::move(gameStones)), _isPolydropArrow(isPolydropArrow), _cell(cell) {
  touchable = false;
}

SpecialDropArrowView::~SpecialDropArrowView() {
  // The juggler was given a plain pointer to this view, so a view dropped without destroy has to
  // leave it here. Armatures are returned by destroy, not by the destructor.
  if (_inited)
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
}

void SpecialDropArrowView::initialize() {
  if (auto* juggler = lumen::animation::Juggler::current()) juggler->add(this);
  _inited = true;
}

void SpecialDropArrowView::advanceTime(float time) {
  // The sum lets clone bring a copy to the same moment. Stone thumbnails are not registered by
  // createStoneItem, so they keep their stopped frame.
  _time += time;
  for (const HolderPtr& holder : _registeredAnimations)
    if (holder->armature()) holder->armature()->advanceTime(time);
}

void SpecialDropArrowView::actionAnimate(game::GameCell*, int) {}

void SpecialDropArrowView::destroy() {
  _inited = false;
  if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
  _registeredAnimations.clear();
  _stoneArmatures.clear();
  std::vector<HolderPtr> borrowed;
  // The list is swapped out before the loop, so nothing that happens during returnToPool can
  // change the vector being walked, and a repeated destroy returns no holder twice.
  borrowed.swap(_borrowedFromPool);
  for (const HolderPtr& holder : borrowed) holder->returnToPool();
  removeChildren(0, -1, true);
}

SpecialDropArrowView::HolderPtr SpecialDropArrowView::geteAnimationFromPool(const std::string& poolItemID) {
  HolderPtr holder = pools::ArmaturePool::getFromPool(poolItemID);
  // Every loan has to be noted here, since destroy returns just the holders on this list.
  if (holder) _borrowedFromPool.push_back(holder);
  return holder;
}

// Only the four direct neighbours have a direction, and y grows downwards: from cell (3, 4), (3,
// 3) is TOP and (4, 4) is RIGHT, while (4, 5), (3, 6) and the cell itself give null.
const Direction* SpecialDropArrowView::getDirectionByPosistions(int neighbourX, int neighbourY) const {
  if (!_cell) return nullptr;
  const int dx = neighbourX - _cell->posX(), dy = neighbourY - _cell->posY();
  if (dx == 0 && dy == -1) return Direction::TOP;
  if (dx == 0 && dy == 1) return Direction::BOTTOM;
  if (dx == -1 && dy == 0) return Direction::LEFT;
  if (dx == 1 && dy == 0) return Direction::RIGHT;
  return nullptr;
}

std::shared_ptr<lumen::display::Sprite> SpecialDropArrowView::createStoneItem(const game::GameStone& gameStone,
                                                                              const std::string& poolID,
                                                                              float stonesScale) {
  // When the pool has no armature the result is an empty sprite, not null, so the caller can still
  // place it.
  auto sprite = std::make_shared<lumen::display::Sprite>();
  HolderPtr holder = geteAnimationFromPool(poolID);
  if (holder) {
    if (holder->armature() && holder->armature()->animation())
      holder->armature()->animation()->gotoAndStop(getAnimationName(gameStone), 0);
    holder->visible(true);
    holder->touchable = false;
    if (_needFixPivots) {
      // The scale goes back to 1 before measuring, because a reused holder may still be scaled and
      // the formula applies stonesScale itself. A width of 40 at scale 2 gives x = 2 * 0.5 * 40 =
      // 40, half of the 80 drawn.
      holder->scaleX(1);
      holder->scaleY(1);
      holder->x(stonesScale * 0.5f * holder->width());
      holder->y(stonesScale * 0.5f * holder->height());
    }
    holder->scaleX(stonesScale);
    holder->scaleY(stonesScale);
    // The slot drives the outer sprite's transform; a turn of the thumbnail
    // goes on the sprite between.
    auto turn = std::make_shared<lumen::display::Sprite>();
    turn->touchable = false;
    turn->rotation(static_cast<float>(thumbnailRotation()));
    turn->addChild(holder);
    sprite->addChild(turn);
    _stoneArmatures.push_back(holder);
  }
  sprite->touchable = false;
  return sprite;
}

std::shared_ptr<lumen::display::Sprite> SpecialDropArrowView::createAnimationSpriteWrapper(
    const std::shared_ptr<lumen::display::DisplayObject>& display, float scaleX, float scaleY) {
  // Two sprites are needed because a slot takes over the outer one's transform; the scale on the
  // inner one survives that.
  auto outer = std::make_shared<lumen::display::Sprite>();
  auto inner = std::make_shared<lumen::display::Sprite>();
  inner->scaleX(scaleX);
  inner->scaleY(scaleY);
  if (display) inner->addChild(display);
  outer->addChild(inner);
  outer->touchable = false;
  return outer;
}

std::shared_ptr<SpecialDropArrowView> SpecialDropArrowView::clone() {
  auto copy = std::make_shared<SpecialDropArrowView>(_cell, _gameStones, _isPolydropArrow);
  copy->initialize();
  copy->advanceTime(_time);
  return copy;
}

// The order of the tests matters, as a stone can match several: a marked stone is drawn as
// "markInChestDrop" even when its type is regular, and a RANDOM stone is settled before its mark
// is looked at.
std::string SpecialDropArrowView::getAnimationName(const game::GameStone& stone) {
  const StoneType* type = stone.stoneType();
  const StoneEffect* effect = stone.effect();
  const std::string typeName(type->name());
  std::string base;
  if (type == StoneType::RANDOM) {
    if (effect == StoneEffect::VIRTUAL_LINE) {
      base = "universalLine";
    } else if (effect == StoneEffect::BOMB) {
      base = "universalBomb";
    } else {
      // An effect without a picture of its own is logged and drawn as the line variant, so the
      // view still gets a usable name.
      Cc::error("[SpecialDropArrowView] cannot generate a behaviour name for stone " + typeName + ":" +
                std::string(effect->name()));
      base = "universalLine";
    }
  } else if (stone.mark) {
    base = "markInChest";
  } else if (effect == StoneEffect::NONE && type->regular) {
    base = typeName;
  } else if (type->rune) {
    base = typeName;
  } else if (effect == StoneEffect::SUPER) {
    base = "superStoneIdle";
  } else if (effect == StoneEffect::SWIPE) {
    // The stone's own type is left out, so all stones that reach this case share one animation.
    base = std::string(StoneType::SWIPE->name()) + "_" + std::string(StoneEffect::SWIPE->name());
  } else if (type == StoneType::SWIRL && stone.level() < 2) {
    base = typeName;
  } else if (type == StoneType::SWIRL) {
    // The level follows "Drop" here but precedes it for CRAFT below, so both return without the
    // common suffix: level 3 gives the type name plus "Drop3", and a level 2 craft stone gives
    // "craftLvl2Drop".
    return typeName + "Drop" + std::to_string(stone.level());
  } else if (type == StoneType::CRAFT) {
    return "craftLvl" + std::to_string(stone.level()) + "Drop";
  } else if (type == StoneType::GLASS) {
    base = "glass";
  } else if (type == StoneType::ICE_CREAM) {
    base = "iceCreamBall";
  } else {
    base = typeName + "_" + std::string(effect->name());
  }
  return base + "Drop";
}

// Views are made by the factories, never by the injector.
INJECT_EXTERNAL_CLASS(SpecialDropArrowView, "com.tramlo.vantrel.graphics.specialDrop.SpecialDropArrowView", nullptr, nullptr);

}  // namespace vantrel::graphics::specialDrop
