/*
 * Draws the bonus explosions of the board: lines, bombs, squares that send flights to other
 * stones, and supers that send leaves. Each effect's preprocessing() reads the explosion held in
 * _explosion, starts clips and sound, and may queue later steps. One effect object serves many
 * explosions, so a queued step gets its own explosion as an argument and must not rely on
 * _explosion. Child effects find their starting point and look through parentExplosion. Names,
 * tween blocks and sounds are prepared by keepNames() so that flights can reuse them.
 */
#include "vantrel/graphics/effects/BonusExplosions.h"

#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include "display/display/BaseLayer.h"
#include "display/display/DisplayObject.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/memory/InternedText.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/tweens/TweenSquareBase.h"
#include "vantrel/graphics/tweens/TweenSquareBonus.h"
#include "vantrel/graphics/tweens/TweenSquareNone.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

namespace {

// The process's copy of a stone kind's name followed by suffix: built in a
// kept buffer and looked up, so a flight names its bullet without a string.
const std::string& kindText(const game::StoneType* kind, std::string_view suffix) {
  // Overwritten by each call on the thread; callers get the interned copy and not this buffer, so
  // two names can be held at once.
  thread_local std::string buffer;
  buffer.assign(kind->name());
  buffer.append(suffix);
  return foundation::memory::internedText(buffer);
}
using game::StoneEffect;
using game::StoneType;
using sound::Sounds;

// The square's flight sound, whose id is past a string's own room: made
// once, not for every flight.
const std::string& squareFlySound() {
  static const std::string id = Sounds::SQUARE_FLY;
  return id;
}

}  // namespace

void EffectHorizontal::preprocessing() {
  createHorizontal(_explosion->stone()->posY());
  playSound(Sounds::LINE_STONE);
}

void EffectVertical::preprocessing() {
  createVertical(_explosion->stone()->posX());
  playSound(Sounds::LINE_STONE);
}

void EffectDiagonal::preprocessing() {
  createDiagonal();
  playSound(Sounds::DIAGONAL_STONE);
}

void EffectCross::preprocessing() {
  createHorizontal(_explosion->stone()->posY());
  createVertical(_explosion->stone()->posX());
  playSound(Sounds::LINE_STONE);
}

// Draws all three shapes but plays a single sound, that of the lines.
void EffectCrossDiagonal::preprocessing() {
  createDiagonal();
  createHorizontal(_explosion->stone()->posY());
  createVertical(_explosion->stone()->posX());
  playSound(Sounds::LINE_STONE);
}

void EffectBigCross::preprocessing() {
  const int x = _explosion->stone()->posX();
  const int y = _explosion->stone()->posY();
  // Three neighbouring rows, then three columns: a stone at (4, 3) asks for rows 2 to 4 and
  // columns 3 to 5.
  for (int dy = -1; dy <= 1; ++dy) createHorizontal(y + dy);
  for (int dx = -1; dx <= 1; ++dx) createVertical(x + dx);
  playSound(Sounds::LINE_STONE);
}

void EffectBomb::preprocessing() {
  // The clip's name ends in the stone kind's name, so without a kind there is no clip to name and
  // just the sound is played.
  if (const StoneType* type = stoneType())
    showExplosion(_explosion->stone()->posX(), _explosion->stone()->posY(),
                  std::string(StoneAssets::BOMB_EXPLOSION) + "_" + std::string(type->name()), 0);
  playSound(Sounds::BOMB_STONE);
}

void EffectBigBomb::preprocessing() {
  if (const StoneType* type = stoneType())
    showExplosion(_explosion->stone()->posX(), _explosion->stone()->posY(),
                  std::string(StoneAssets::SUPER_BOMB_EXPLOSION) + "_" + std::string(type->name()), 0);
  playSound(Sounds::BOMB_STONE);
}

void EffectRune::preprocessing() { playSound(Sounds::BOMB_STONE); }

// --- squares ---

void EffectSquare::preprocessing() {
  // Switched off, the effect is silent too, since the sound comes after this test.
  if (!_showExplosion) return;
  showExplosionFromExplosion(foundation::memory::internedText("superstonesEffect"), 0);
  playSound(Sounds::SUPER_STONE);
}

// Gives the view as a shared pointer for a flight's tween to follow. Null, when there is no layer,
// stone or view, is passed on to the tween as it is.
std::shared_ptr<lumen::display::DisplayObject> EffectSquareChild::targetView() const {
  if (!_stoneLayer || !_explosion || !_explosion->stone()) return nullptr;
  StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(_explosion->stone().get());
  return wrapper ? wrapper->sharedFromThis<lumen::display::DisplayObject>() : nullptr;
}

// The start of a flight for the explosion shown now. Without a parent it is the explosion's own
// cell, and without an explosion a default point.
foundation::geom::Point EffectSquareChild::pairPoint() const {
  const game::Explosion* parent = _explosion ? _explosion->parentExplosion.get() : nullptr;
  if (!parent) return _explosion ? cellCentre(_explosion->posX(), _explosion->posY()) : foundation::geom::Point();
  // Named with its class on purpose: the virtual call would reach the override below, which looks
  // one parent further up.
  return StoneEffectBase::getExplosionPoint(*parent);
}

foundation::geom::Point EffectSquareChild::getExplosionPoint(const game::Explosion& explosion) const {
  const game::Explosion* parent = explosion.parentExplosion.get();
  if (!parent || !parent->stone()) return cellCentre(explosion.posX(), explosion.posY());
  // A parent with a sub type has its point worked out by the base rule; a plain one uses the cell
  // of its stone, which may differ from the explosion's own position.
  if (parent->subType()) return StoneEffectBase::getExplosionPoint(*parent);
  return cellCentre(parent->stone()->posX(), parent->stone()->posY());
}

const std::string& EffectSquareChild::clipName() {
  const game::Explosion* parent = _explosion->parentExplosion.get();
  // The look comes from the square that sends the flight; the explosion's own stone stands in when
  // there is no parent.
  const game::GameStone* square = parent ? parent->stone().get() : _explosion->stone().get();
  // Stays the plain square unless the parent's sub type is known below. For "lineSquare" the
  // square's own effect then picks between horizontal and vertical.
  const StoneEffect* effect = StoneEffect::SQUARE;
  if (parent && parent->subType()) {
    if (*parent->subType() == "bombSquare")
      effect = StoneEffect::SQUARE_BOMB;
    else if (*parent->subType() == "lineSquare")
      effect = StoneEffect::isHorizontal(square->effect()) ? StoneEffect::SQUARE_HORIZONTAL : StoneEffect::SQUARE_VERTICAL;
  }
  return StoneAssets::keptName(square->stoneType(), effect, square->getLevel());
}

namespace {
// Square flights in the air at once: a square pair's burst sends one to
// every stone of a few kinds.
constexpr std::size_t SQUARE_FLIGHTS = 16;
}  // namespace

// Run ahead of play, this makes the process's copies of names that the effects here look up by the
// same text. A clip name or suffix changed in a flight has to be changed here as well, or its copy
// is first made in the middle of a move.
void EffectSquareChild::keepNames() {
  // Called for its side effect: the first call builds the static text.
  squareFlySound();
  // The names the explosions' later steps show their clips by.
  for (const char* clip :
       {"superstonesEffect", "superGemExplosion", "doubleSuperGemExplosion", "BoosterPawAnimation",
        "boosterExcaliburAnimation"})
    foundation::memory::internedText(clip);
  // The flights' tweens, as idle blocks (one of each made once a process to
  // learn their size: they take nothing as they are made).
  game::keptRoom::keepBlocks<tweens::TweenSquareNone>(SQUARE_FLIGHTS, nullptr);
  game::keptRoom::keepBlocks<tweens::TweenSquareBonus>(SQUARE_FLIGHTS, foundation::memory::internedText("superstonesEffect"),
                                                       nullptr);
  // Each regular kind gets its two bullet names, its square clips and the clips a bonus square can
  // carry, all for level 0.
  for (const StoneType* type : StoneType::regularsTypes()) {
    kindText(type, "_effect_square_container");
    kindText(type, "_effect_square");
    for (const StoneEffect* effect : {StoneEffect::SQUARE, StoneEffect::SQUARE_BOMB, StoneEffect::SQUARE_HORIZONTAL,
                                      StoneEffect::SQUARE_VERTICAL, StoneEffect::KEY})
      StoneAssets::keptName(type, effect, 0);
    // A bonus square's flight keeps the process's copy of its clip's name.
    for (const StoneEffect* carried :
         {StoneEffect::NONE, StoneEffect::BOMB, StoneEffect::VERTICAL, StoneEffect::HORIZONTAL, StoneEffect::DIAGONAL})
      foundation::memory::internedText(StoneAssets::keptName(type, carried, 0));
  }
}

void EffectSquareChild::preprocessing() {
  const game::GameStone& target = *_explosion->stone();
  // Leaves before the clip and the sound, so a duplicate target shows and plays nothing.
  if (target.duplicate) return;
  // A stone of the random kind gives its flight no view to follow.
  auto follow = target.stoneType() == StoneType::RANDOM ? nullptr : targetView();
  showExplosionClip(target.posX(), target.posY(), clipName(), foundation::memory::makeRecycled<tweens::TweenSquareNone>(follow));
  playSound(squareFlySound());
}

// Picks the flight's colour: the kind named in the explosion's data if there is one, else a random
// regular kind. The named kind is used up by the reading, so a second call for the same explosion
// falls back to chance.
const StoneType* EffectSquareStartBooster::getStoneType() {
  if (_explosion) {
    foundation::Value data = _explosion->data();
    if (data.has("stoneType") && data.get("stoneType").isString()) {
      const StoneType* type = StoneType::getStoneType(data.get("stoneType").asString());
      // Cleared in the local copy, which is then stored back; without the store the name would be
      // found again next time. It is cleared even if the name is unknown, and then the random
      // choice below applies.
      data.set("stoneType", foundation::Value());
      _explosion->data(std::move(data));
      if (type) return type;
    }
  }
  // Only what is drawn: the level's own generator must not move.
  static std::mt19937 colours{std::random_device{}()};
  return StoneType::getRandomRegular(std::uniform_real_distribution<double>(0, 1)(colours));
}

const std::string& EffectSquareStartBooster::clipName() {
  // Kept in a member because a reference is returned; it holds until the next call. Each call also
  // asks getStoneType() anew, so calling twice for one flight could give two colours.
  _clipName = std::string(getStoneType()->name()) + "_effect_square";
  return _clipName;
}

// Sends the flight from a point given in the explosion's data to the target cell. When the
// application's accrual layer exists, both ends are converted to its coordinates, because the clip
// then flies on that layer and not on the board.
void EffectSquareStartBooster::preprocessing() {
  const game::GameStone& target = *_explosion->stone();
  app::M3ApplicationLayers* application = app::M3ApplicationLayers::getInstance();
  lumen::display::BaseLayer* layer = application ? application->accrualEffectsLayer.get() : nullptr;
  const foundation::Value& data = _explosion->data();
  const float scale = data.has("scale") ? static_cast<float>(data.get("scale").toNumber(1)) : 1.0f;
  foundation::geom::Point to = cellCentre(target.posX(), target.posY());
  foundation::geom::Point from = to;
  // Testing "x" stands for the pair: "y" is read along with it.
  if (data.has("x")) from.setTo(static_cast<float>(data.get("x").toNumber()), static_cast<float>(data.get("y").toNumber()));
  if (layer) {
    from = layer->globalToLocal(from);
    // The target is a board point, so it goes out to global coordinates through the stone effects
    // layer before it enters the accrual layer.
    if (_stoneEffects) to = layer->globalToLocal(_stoneEffects->localToGlobal(to));
  }
  auto tween = foundation::memory::makeRecycled<tweens::TweenSquareBase>();
  tween->startScale = scale;
  showExplosionClip(target.posX(), target.posY(), clipName(), tween, {}, &from, &to, layer, 1);
  playSound(squareFlySound());
}

float EffectSquareBonusChild::getEffectDuration(const game::Explosion&) const {
  return tweens::TweenSquareBonus::getDuration();
}

const std::string& EffectSquareBonusChild::clipName() {
  // Static, so that the reference returned for a missing parent or square stays valid after the
  // call.
  static const std::string none;
  const game::Explosion* parent = _explosion->parentExplosion.get();
  const game::GameStone* square = parent ? parent->stone().get() : nullptr;
  const game::GameStone* merge = parent ? parent->mergeStone().get() : nullptr;
  if (!square) return none;
  // The square effects stand for the plain bonus they carry.
  const StoneEffect* effect = square->effect();
  // Also the answer for effects not in the list below, so a plain square carries the kind's
  // ordinary stone clip.
  const StoneEffect* carried = StoneEffect::NONE;
  if (effect == StoneEffect::SQUARE_BOMB) carried = StoneEffect::BOMB;
  else if (effect == StoneEffect::SQUARE_VERTICAL) carried = StoneEffect::VERTICAL;
  else if (effect == StoneEffect::SQUARE_HORIZONTAL) carried = StoneEffect::HORIZONTAL;
  else if (effect == StoneEffect::SQUARE_DIAGONAL) carried = StoneEffect::DIAGONAL;
  // In a merge the kind comes from the merged stone, while the effect and level still come from
  // the square.
  return StoneAssets::keptName((merge ? merge : square)->stoneType(), carried, square->getLevel());
}

void EffectSquareBonusChild::preprocessing() {
  const game::GameStone& target = *_explosion->stone();
  // Must precede the queued burst as well as the flight, or a duplicate would burst with nothing
  // having flown to it.
  if (target.duplicate) return;
  const game::Explosion* parent = _explosion->parentExplosion.get();
  // The bullet takes the colour of the sending stone, or of the target when there is no sender.
  const std::string& bullet =
      kindText(parent && parent->stone() ? parent->stone()->stoneType() : target.stoneType(), "_effect_square_container");
  const foundation::geom::Point from = pairPoint();
  showExplosionClip(target.posX(), target.posY(), bullet,
                    foundation::memory::makeRecycled<tweens::TweenSquareBonus>(clipName(), targetView()), {}, &from);
  // Queued 0.01 s short of the length that getEffectDuration() reports, so the burst is due just
  // before the effect counts as over.
  delayedExplosion(tweens::TweenSquareBonus::getDuration() - 0.01f,
                   [this](const ExplosionPtr& explosion) { explodeEffect(explosion); });
  playSound(squareFlySound());
}

void EffectSquareBonusChild::explodeEffect(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->stone()) return;
  // The stone may have lost its view or moved during the flight: a living view gives its present
  // position, otherwise the explosion's cell is used.
  StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getStoneWrapper(explosion->stone().get()) : nullptr;
  const foundation::geom::Point at = wrapper ? foundation::geom::Point(wrapper->x(), wrapper->y())
                                             : cellCentre(explosion->posX(), explosion->posY());
  // The process's copy, taken with the level (keepNames).
  showEffect(foundation::memory::internedText("superstonesEffect"), at);
}

float EffectSquareSquareChild::getEffectDuration(const game::Explosion&) const {
  return tweens::TweenSquareNone::getDuration();
}

void EffectSquareSquareChild::preprocessing() {
  const game::GameStone& target = *_explosion->stone();
  if (target.duplicate) return;
  const game::Explosion* parent = _explosion->parentExplosion.get();
  const std::string& bullet =
      kindText(parent && parent->stone() ? parent->stone()->stoneType() : target.stoneType(), "_effect_square");
  const foundation::geom::Point from = pairPoint();
  showExplosionClip(target.posX(), target.posY(), bullet, foundation::memory::makeRecycled<tweens::TweenSquareNone>(targetView()), {},
                    &from);
  // Uses the animation's length and not getDuration(), which is what getEffectDuration() reports
  // for this effect; the two are separate values.
  delayedExplosion(tweens::TweenSquareNone::getAnimationDuration(),
                   [this](const ExplosionPtr& explosion) { completeCallback(explosion); });
  playSound(squareFlySound());
}

// One linear scale step, built but left for the caller to place on a timeline. The result is typed
// as a plain Object, which is why completeCallback() casts it.
std::shared_ptr<foundation::Object> EffectSquareSquareChild::createScaleTween(lumen::display::DisplayObject* wrapper,
                                                                             float scaleX, float scaleY, float duration) {
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("scaleX", scaleX).prop("scaleY", scaleY).ease(tween::easing::Linear::easeNone);
  return tween::Tween::to(wrapper, duration, vars);
}

void EffectSquareSquareChild::completeCallback(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->stone() || !_stoneLayer) return;
  StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(explosion->stone().get());
  if (!wrapper) return;
  // Scale pairs for x and y: as one side grows the other shrinks, by less each time. The last pair
  // must stay (1, 1), or the stone would keep a distorted size.
  static constexpr float WOBBLE[4][2] = {{1.14f, 0.86f}, {0.9f, 1.1f}, {1.05f, 0.95f}, {1, 1}};
  auto timeline = tween::TweenTimeline::create();
  float at = 0;
  for (const auto& step : WOBBLE) {
    auto part = std::dynamic_pointer_cast<tween::core::Animation>(createScaleTween(wrapper, step[0], step[1], 0.2f));
    if (part) timeline->insert(part, at);
    // Moves on even if a step gave no animation, so later steps keep their times: they start at 0,
    // 0.2, 0.4 and 0.6 s, and the wobble ends at 0.8 s.
    at += 0.2f;
  }
  timeline->play();
}

// --- supers ---

void EffectSuperBase::preprocessing() {
  // The process's copies: a burst names its clip and sound at each explosion.
  showExplosionFromExplosion(foundation::memory::internedText(_clip), 0);
  playSound(foundation::memory::internedText(_sound));
}

// The supers share one clip and differ by sound, except that the line and square ones share that
// too; the pair of supers alone has a clip of its own.
EffectSuper::EffectSuper() : EffectSuperBase("superGemExplosion", Sounds::SUPER_STONE) {}
EffectSuperBomb::EffectSuperBomb() : EffectSuperBase("superGemExplosion", Sounds::BOMB_STONE) {}
EffectSuperDiagonal::EffectSuperDiagonal() : EffectSuperBase("superGemExplosion", Sounds::DIAGONAL_STONE) {}
EffectSuperLine::EffectSuperLine() : EffectSuperBase("superGemExplosion", Sounds::LINE_STONE) {}
EffectSuperSquare::EffectSuperSquare() : EffectSuperBase("superGemExplosion", Sounds::LINE_STONE) {}
EffectSuperSuper::EffectSuperSuper() : EffectSuperBase("doubleSuperGemExplosion", Sounds::SUPER_STONE) {}

float EffectSuperSuper::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const {
  // A child at distance 0 goes off after 2 s, and each unit of distance adds DELAY_FACTOR.
  return static_cast<float>(2.0 + DELAY_FACTOR * explosion.getDistance(child));
}

foundation::geom::Point EffectSuperChild::getExplosionPoint(const game::Explosion& explosion) const {
  const game::Explosion* parent = explosion.parentExplosion.get();
  if (!parent) return cellCentre(explosion.posX(), explosion.posY());
  // The base rule applied to the parent, so the leaf starts where the super itself explodes.
  return StoneEffectBase::getExplosionPoint(*parent);
}

float EffectSuperChild::getEffectDuration(const game::Explosion& explosion) const {
  const foundation::geom::Point from = getExplosionPoint(explosion);
  const foundation::geom::Point to = cellCentre(explosion.posX(), explosion.posY());
  const double distance = std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
  // Flight time grows by 0.003 s a board unit: a target 3 cells across and 4 down is 192 and 256
  // units away, 320 in a line, so it flies 0.96 s plus the two pauses.
  return static_cast<float>(distance * 0.003 + PAUSE + PAUSE_EXTRA);
}

// Asked again by each queued step, since the stone can lose its view between the queueing and the
// step.
bool EffectSuperChild::hasView(const game::Explosion& explosion) const {
  return _stoneLayer && explosion.stone() && _stoneLayer->getStoneWrapper(explosion.stone().get());
}

// Queues three steps around the flight: the leaf leaves at PAUSE, the stone is redrawn once the
// flight time has passed after that, and the burst follows two PAUSE_EXTRA later. For a flight of
// 0.96 s the redraw is due at PAUSE + 0.96.
void EffectSuperChild::preprocessing() {
  const float duration = getEffectDuration(*_explosion);
  delayedExplosion(PAUSE, [this](const ExplosionPtr& e) { showExplosionClipCallback(e); });
  delayedExplosion(duration - PAUSE_EXTRA, [this](const ExplosionPtr& e) { explosionPreCallbackUpdateView(e); });
  delayedExplosion(duration + PAUSE_EXTRA, [this](const ExplosionPtr& e) { explosionCallback(e); });
}

void EffectSuperChild::showExplosionClipCallback(const ExplosionPtr& explosion) {
  if (!explosion || !hasView(*explosion)) return;
  // The leaf leaves from the super, whichever explosion this effect shows now.
  const foundation::geom::Point from = getExplosionPoint(*explosion);
  const ExplosionPtr held = _explosion;
  // Lent for the length of the call, so that code reading _explosion finds this one; the held
  // pointer keeps the other alive and is put back afterwards, as the effect may be in use for it.
  _explosion = explosion;
  showExplosionClip(explosion->posX(), explosion->posY(), "stoneSuperLeaf", nullptr, {}, &from);
  _explosion = held;
}

void EffectSuperChild::explosionPreCallbackUpdateView(const ExplosionPtr& explosion) {
  if (!explosion || !hasView(*explosion)) return;
  _stoneLayer->updateStone(explosion->stone().get());
}

void EffectSuperChild::explosionCallback(const ExplosionPtr& explosion) {
  if (!explosion || !hasView(*explosion)) return;
  // Takes its cell as arguments, so _explosion needs no exchange here; the burst is at the target
  // and not at the super.
  showExplosion(explosion->posX(), explosion->posY(), foundation::memory::internedText("superGemExplosion"), 0);
}

}  // namespace vantrel::graphics::effects
