/*
 * Plays the wand's character over a stone as a chain of four animations, chosen by what is about
 * to happen to that stone. preprocessing settles the action, clones the picture to be held, builds
 * the clip and starts the rise; startAction, startBack and startEnd follow, the first two booking
 * their successor through later. Timers alone keep that order, so a step that returns early ends
 * the chain. The steps share the clip, the action, the held picture and the two end points, which
 * belong to the latest use only.
 */
#include "vantrel/graphics/effects/ParentEffectWand.h"

#include "animation/fast/FastArmature.h"
#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "display/game/Delayed.h"
#include "display/tween/easing/Power1.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/tweens/TweenExcalibur.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

namespace {
using game::StoneEffect;
using game::StoneType;

// A null effect and NONE count alike, so callers need not tell them apart.
bool plainEffect(const StoneEffect* effect) { return !effect || effect == StoneEffect::NONE; }
}  // namespace

// The arrays are static, so the returned reference stays good after the call. A number other than
// EAT or FLY gets the destroy names.
const std::array<std::string, 4>& ParentEffectWand::ANIMATIONS(int action) {
  static const std::array<std::string, 4> destroy{"DestroyStart", "Destroy", "DestroyBack", "DestroyEnd"};
  static const std::array<std::string, 4> eat{"EatStart", "Eat", "EatBack", "EatEnd"};
  static const std::array<std::string, 4> fly{"FlyStart", "Fly", "FlyBack", "FlyEnd"};
  return action == EAT ? eat : action == FLY ? fly : destroy;
}

std::optional<std::string> ParentEffectWand::effectToBlocker(const game::PrepareEffect* effect) {
  if (effect == game::PrepareEffect::SAND) return std::string("blocker_sand");
  if (effect == game::PrepareEffect::NET) return std::string("blocker_net");
  if (effect == game::PrepareEffect::AMBER) return std::string("blocker_amber");
  return std::nullopt;
}

ParentEffectWand::ParentEffectWand() : _tween(foundation::memory::makeRecycled<tweens::TweenExcalibur>()) {}
ParentEffectWand::~ParentEffectWand() = default;

// The number is captured by value when the step is booked: a step booked under use 1 does nothing
// once a second preprocessing has made it 2. The call through the member pointer is virtual, so an
// override of a step in a subclass is what runs.
void ParentEffectWand::later(float delay, void (ParentEffectWand::*step)(const ExplosionPtr&)) {
  const unsigned use = _use;
  delayedExplosion(delay, [this, use, step](const ExplosionPtr& explosion) {
    if (use == _use) (this->*step)(explosion);
  });
}

// The subtype may match either the goal's own subtype or its stone; left out, a goal of the right
// type is enough. A goal already complete no longer counts, and without a field the player's side
// is asked.
bool ParentEffectWand::goalRequiremant(const std::string& requirementType, const std::optional<std::string>& subType) {
  if (!lCController) return false;
  const bool player = gameField ? gameField->player : true;
  auto goal = lCController->getRequirmentByType(requirementType, player);
  if (!goal) return false;
  if (subType && *subType != goal->getSubType().value_or("") && *subType != goal->getStone().value_or(""))
    return false;
  return !lCController->isRequirementComplete(*goal);
}

// True when this hit takes the last level of something still wanted. A layer is asked about only
// when those over it are gone, in the order amber, ink element, net, sand: with amberLevel 1 and
// netLevel 1 a net goal does not match yet, while an amber goal does.
bool ParentEffectWand::isGoalStone() {
  if (!_stone) return false;
  const game::GameStone& s = *_stone;
  const StoneType* type = s.stoneType();
  const StoneEffect* effect = s.effect();
  const std::string name = type ? std::string(type->name()) : std::string();
  game::GameCell* cell = cellAt(s.posX(), s.posY());
  const int total = s.getTotalLevel();
  // These kinds count for a goal of their own name whatever their effect; other types must be
  // regular and carry a plain effect.
  const bool countable = type == StoneType::INKWELL || type == StoneType::PLATE || type == StoneType::LOCK ||
                         type == StoneType::CRAFT || type == StoneType::FISH || type == StoneType::GHOST;
  if (goalRequiremant(name, name) && total == 1 && ((type && type->regular && plainEffect(effect)) || countable))
    return true;
  if (goalRequiremant("destroyAmber", std::string("destroyAmber")) && s.amberLevel == 1) return true;
  if (goalRequiremant("destroyNet", std::string("destroyNet")) && s.amberLevel == 0 && s.inkElementLevel == 0 &&
      s.netLevel == 1)
    return true;
  if (goalRequiremant("destroySand", std::string("destroySand")) && s.amberLevel == 0 && s.inkElementLevel == 0 &&
      s.netLevel == 0 && s.sandLevel == 1)
    return true;
  if (goalRequiremant("ink_element") && s.amberLevel == 0 && s.inkElementLevel == 1) return true;
  if (goalRequiremant("mark") && s.mark && s.getBlockersLevel() == 0) return true;
  if (goalRequiremant("fish") && type == StoneType::FISH && total == 1) return true;
  // What lies on the cell is reached only through a stone without blockers and a cell without ink.
  // Ice comes last, as it also needs the puddle gone.
  const bool bare = !s.isBarrier() && s.getBlockersLevel() == 0 && cell && !cell->hasInk();
  if (goalRequiremant("puddle") && bare && cell->puddleLevel == 1) return true;
  if (goalRequiremant("ice") && bare && !cell->hasPuddle() && cell->iceLevel == 1) return true;
  if (total == 1) {
    if (goalRequiremant("climb") && effect == StoneEffect::CLIMB) return true;
    if (goalRequiremant("energy") && effect == StoneEffect::ENERGY) return true;
    if (goalRequiremant("key") && effect == StoneEffect::KEY) return true;
  }
  return false;
}

bool ParentEffectWand::eatableStone() {
  if (!_stone || _stone->getTotalLevel() != 1) return false;
  const StoneType* type = _stone->stoneType();
  if (type && type->regular && plainEffect(_stone->effect())) return true;
  return type == StoneType::PLATE || type == StoneType::LOCK || type == StoneType::HORN;
}

// Takes the first entry that breaks the last level of sand, net or amber. A net entry of level 2
// is passed over, since some net would remain on the stone.
std::optional<std::string> ParentEffectWand::isEatBlockerExplosion(const game::Explosion& explosion) {
  const auto* list = explosion.prepareEffects();
  if (!list) return std::nullopt;
  for (const auto& data : *list) {
    if (!data) continue;
    auto key = effectToBlocker(data->effect);
    if (key && data->level == 1) return key;
  }
  return std::nullopt;
}

std::optional<std::string> ParentEffectWand::findEatBlockerExplosions() {
  return _explosion ? isEatBlockerExplosion(*_explosion) : std::nullopt;
}

bool ParentEffectWand::eatableBlocker() { return findEatBlockerExplosions().has_value(); }

// The goal is asked first, so a stone that is both wanted and eatable flies.
int ParentEffectWand::getAction() {
  if (isGoalStone()) return FLY;
  if (eatableStone() || eatableBlocker()) return EAT;
  return DESTROY;
}

// Gives a clone, which leaves the overlay on the stone's view where it is. An EMPTY_NET stone
// gives null here, and getDisplayObject then falls back to a clone of the whole view.
std::shared_ptr<lumen::display::DisplayObject> ParentEffectWand::getBlocker() {
  const auto key = findEatBlockerExplosions();
  if (!key || !_wrapper) return nullptr;
  if (*key == "blocker_net" && _stone && _stone->stoneType() == StoneType::EMPTY_NET) return nullptr;
  const auto& blockers = _wrapper->getBlockers();
  auto found = blockers.find(*key);
  if (found == blockers.end() || !found->second) return nullptr;
  return found->second->clone();
}

// Needs _action and _wrapper to be set already. The blocker goes before the stone, because a stone
// under a blocker is not what gets eaten.
std::shared_ptr<lumen::display::DisplayObject> ParentEffectWand::getDisplayObject() {
  if (_action != EAT) return nullptr;
  if (auto blocker = getBlocker()) return blocker;
  return _wrapper ? std::shared_ptr<lumen::display::DisplayObject>(_wrapper->clone()) : nullptr;
}

void ParentEffectWand::playWandSound() {
  playSound(_action == FLY   ? sound::Sounds::WAND_APPLY_2
            : _action == EAT ? sound::Sounds::WAND_APPLY_3
                             : sound::Sounds::WAND_APPLY);
}

// Goes through global coordinates because the grid and the container are separate display
// branches. With either one missing the point comes back unchanged.
foundation::geom::Point ParentEffectWand::localPoint(const foundation::geom::Point& cellPoint) {
  if (!_grid || !_conteiner) return cellPoint;
  return _conteiner->globalToLocal(_grid->localToGlobal(cellPoint));
}

// Compares in the container's units, so the half width is divided by its scale: a stage 800 wide
// at scale 2 puts the border at 200, and an end point at x 250 flips. A scale of zero is replaced
// by 1 to keep the division valid. _pointEnd must be set first.
bool ParentEffectWand::needFlip() {
  app::Repository* repository = app::Repository::getInstance();
  const float stageWidth = repository ? static_cast<float>(repository->stageWidth()) : 0.f;
  const float scale = _conteiner && _conteiner->scaleX() != 0 ? _conteiner->scaleX() : 1.f;
  return _pointEnd.x > stageWidth * 0.5f / scale;
}

// The length is that of the animation now playing, so both must be started to be measured. This
// leaves the clip on the second one, and the caller has to start the first again.
float ParentEffectWand::calculateDelay() {
  if (!_clip) return 0;
  const auto& names = ANIMATIONS(_action);
  _clip->gotoAndPlay(names[0]);
  float total = _clip->totalTime();
  _clip->gotoAndPlay(names[1]);
  total += _clip->totalTime();
  return total;
}

// The order matters: localPoint needs the container, getAction the stone, getDisplayObject the
// action and the wrapper, and needFlip the end point.
void ParentEffectWand::preprocessing() {
  // A second wand ends the first one's flight and its pending steps.
  ++_use;
  if (_tween->gfx()) {
    _tween->clearOnComlete = true;
    _tween->destroy();
  }
  _tween = foundation::memory::makeRecycled<tweens::TweenExcalibur>();
  // Dropped before the early return below, so a use without a stone does not keep the clip of the
  // last one.
  _clip.reset();
  _stone = _explosion->stone();
  if (!_stone) return;
  app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance();
  _conteiner = application ? application->accrualEffectsLayer.get() : nullptr;
  _pointEnd = localPoint(cellCentre(_stone->posX(), _stone->posY()));
  // Y grows downwards: an end at (300, 200) gives a start at (300, 1200), straight below the
  // stone.
  _pointStart = foundation::geom::Point(_pointEnd.x, _pointEnd.y + START_DEPTH);
  _wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(_stone.get()) : nullptr;
  _action = getAction();
  _display = getDisplayObject();
  auto library = loader::AssetManager::getByName("COMMON");
  _clip = library ? library->createRigAnimationClip(CLIP) : nullptr;
  if (!_clip) return;
  if (needFlip()) _clip->scaleX(-1);
  if (_conteiner) _conteiner->addChild(_clip);
  calculateDelay();
  // Back to the first animation, as measuring left the clip on the second.
  _clip->gotoAndPlay(ANIMATIONS(_action)[0]);
  // Off for the rise, since three more animations play on the same clip; startEnd turns it on for
  // the way down.
  _tween->clearOnComlete = false;
  _tween->start(_clip, _pointStart, _pointEnd, tween::easing::Power1::easeOut);
  later(_tween->duration(), &ParentEffectWand::startAction);
}

void ParentEffectWand::startAction(const ExplosionPtr& /*explosion*/) {
  if (!_clip) return;
  playWandSound();
  if (_action == EAT && _display) {
    auto holder = std::make_shared<lumen::display::Sprite>();
    holder->addChild(_display);
    // The holder takes the clip's own mirroring, so on a flipped clip -1 times -1 gives 1 and the
    // held picture is not reversed.
    holder->scaleX(_clip->scaleX());
    Utils::replaceFastSlotDisplayObject(_clip->armature(), HOLD_BONE, holder);
  }
  _clip->gotoAndPlay(ANIMATIONS(_action)[1]);
  // Read after the new animation has started, or it would be the length of the previous one.
  later(_clip->totalTime(), &ParentEffectWand::startBack);
}

// For EAT and FLY the wand itself carries the thing off, so the entries of the child explosions
// are marked hidden; SandEffect, for one, then lowers its overlay without a break clip. DESTROY
// leaves them to show.
void ParentEffectWand::startBack(const ExplosionPtr& explosion) {
  if (!_clip) return;
  if ((_action == EAT || _action == FLY) && explosion) {
    // Only what the view plays: the blocker breaks are not shown again.
    for (const ExplosionPtr& child : explosion->explosions())
      if (const auto* list = child ? child->prepareEffects() : nullptr)
        for (const auto& data : *list)
          if (data) data->hide = true;
  }
  _clip->gotoAndPlay(ANIMATIONS(_action)[2]);
  later(_clip->totalTime(), &ParentEffectWand::startEnd);
}

// Empties the hand before sinking, then runs the rise backwards: the points are swapped and easeIn
// answers the easeOut. No further step is booked, so the chain ends with this tween.
void ParentEffectWand::startEnd(const ExplosionPtr& /*explosion*/) {
  if (!_clip) return;
  Utils::replaceFastSlotDisplayObject(_clip->armature(), HOLD_BONE, nullptr);
  if (_display) _display->scaleX(1);
  _clip->gotoAndPlay(ANIMATIONS(_action)[3]);
  _tween->clearOnComlete = true;
  _tween->start(_clip, _pointEnd, _pointStart, tween::easing::Power1::easeIn);
}

}  // namespace vantrel::graphics::effects
