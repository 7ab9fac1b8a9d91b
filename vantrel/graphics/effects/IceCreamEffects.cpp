/*
 * Rolls ice cream balls over the board and times the stones they hit. The rolling effects compute
 * a ball's path, wrap a pooled clip in an IceCreamBall and launch it through an IceCreamBalls
 * group, which holds the balls in flight and drops each when its tween completes. Child delays use
 * the same DELAY_FACTOR seconds per cell as the balls, so explosions keep pace with them. The
 * wave's start points are static and shared by EffectIceCreamSuper, the lollipop variant built on
 * it and EffectLollipopDelays; initPoints has to fill them before getChildDelayStatic reads them.
 */
#include "vantrel/graphics/effects/IceCreamEffects.h"

#include <algorithm>
#include <cmath>

#include "animation/fast/FastArmature.h"
#include "display/display/BaseLayer.h"
#include "display/tween/PropertyTable.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/ExploderView.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/graphics/layers/BonusLollipopLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenFlash.h"
#include "vantrel/graphics/tweens/TweenLollipop.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

using foundation::geom::Point;
using game::Direction;
using game::StoneEffect;
using game::StoneType;
using sound::Sounds;

namespace {

// Seconds, not a length: the child delays add it to the travel time.
constexpr double HALF_CELL = 0.09;
constexpr double CELL = 64;

std::string ballAsset(const char* prefix, const Direction* direction) {
  if (!direction) return {};
  if (StoneAssets* assets = StoneAssets::getInstance()) return assets->direction(prefix, direction);
  return std::string(prefix) + "_" + std::string(direction->name());
}

// Takes pixel positions and seconds per cell: a 320 pixel path is 5 cells and lasts 5 * perCell.
float travelTime(const Point& from, const Point& to, double perCell) {
  return static_cast<float>(Point::distance(from, to) / CELL * perCell);
}

void hideView(layers::StoneLayer* stoneLayer, const game::GameStone* stone) {
  if (!stoneLayer || !stone) return;
  if (StoneWrapper* wrapper = stoneLayer->getStoneWrapper(stone))
    if (wrapper->view()) wrapper->view()->visible(false);
}

}  // namespace

IceCreamBall::IceCreamBall(ClipPtr clip, const Point& from, const Point& to, float travel, float fadeIn,
                           float fadeOut)
    : _clip(std::move(clip)), _from(from), _to(to), _travel(travel), _fadeIn(fadeIn), _fadeOut(fadeOut) {}

// end runs again here after drop or the group has already called it, so it must stay harmless on a
// second call.
IceCreamBall::~IceCreamBall() { end(); }

// Works out place and opacity from one value between 0 and 1. With 2 s of travel and 0.5 s fades,
// 0.125 is t = 0.25 and alpha 0.5 on the way in; 0.875 is t = 1.75 and alpha 0.5 on the way out.
// Where short travel makes the fades overlap, the lower alpha counts.
void IceCreamBall::progress(float value) {
  _progress = value;
  if (!_clip) return;
  _clip->x(_from.x + (_to.x - _from.x) * value);
  _clip->y(_from.y + (_to.y - _from.y) * value);
  const float t = value * _travel;
  float alpha = 1;
  if (_fadeIn > 0 && t < _fadeIn) alpha = t / _fadeIn;
  if (_fadeOut > 0 && t > _travel - _fadeOut) alpha = std::min(alpha, std::max(0.f, (_travel - t) / _fadeOut));
  _clip->alpha(alpha);
}

// The ball must already be held by a shared_ptr, because the tween's target and the completion
// callback both come from sharedFromThis. onEnd runs when the flight completes.
void IceCreamBall::start(float delay, foundation::Callback<void()> onStart, foundation::Callback<void()> onEnd) {
  if (_clip)
    _guard.watch(_clip.get(), foundation::Callback<void()>::lambda([this]() {
      // Once the guard fires, the clip is no longer the ball's to move, so the ball forgets it and
      // stops the tween.
      _clip.reset();
      tweens::flight::kill(_tween);
    }));
  // Puts the clip at its start at once, so a ball that fades in stays invisible through the delay.
  progress(0);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("progress", 1).ease(tween::easing::Linear::easeNone).setDelay(std::max(0.f, delay));
  if (onStart) vars->onStart(std::move(onStart));
  std::weak_ptr<IceCreamBall> self = sharedFromThis<IceCreamBall>();
  vars->onComplete(tween::core::TweenCallback::lambda([self, onEnd]() {
    // The finished tween is let go before onEnd, which may call end: there is then no tween left
    // to kill from inside its own completion.
    if (auto ball = self.lock()) ball->_tween.reset();
    if (onEnd) onEnd();
  }));
  _tween = tween::Tween::to(sharedFromThis<IceCreamBall>(), std::max(_travel, 0.f), vars);
}

// The guard goes first, so that ending the clip here does not come back through its callback.
void IceCreamBall::end() {
  _guard.release();
  tweens::flight::kill(_tween);
  tweens::flight::endClip(_clip);
}

TWEEN_PROPERTIES(IceCreamBall)
    .prop("progress", [](IceCreamBall& b) { return b.progress(); }, [](IceCreamBall& b, float v) { b.progress(v); });

// The list is moved out before the loop: a drop caused by end then finds it empty and cannot erase
// from the vector being walked. Ending the balls also stops tweens whose callbacks point at this
// group.
IceCreamBalls::~IceCreamBalls() {
  std::vector<BallPtr> balls = std::move(_balls);
  for (const BallPtr& ball : balls) ball->end();
}

void IceCreamBalls::launch(const BallPtr& ball, float delay, foundation::Callback<void()> onStart) {
  if (!ball) return;
  _balls.push_back(ball);
  // A shared pointer in the ball's own completion callback could form a cycle and keep the ball
  // alive; the address serves drop only as a key.
  IceCreamBall* raw = ball.get();
  ball->start(delay, std::move(onStart), foundation::Callback<void()>::lambda([this, raw]() { drop(raw); }));
}

void IceCreamBalls::drop(IceCreamBall* ball) {
  auto found = std::find_if(_balls.begin(), _balls.end(), [ball](const BallPtr& b) { return b.get() == ball; });
  if (found == _balls.end()) return;
  // Holds the ball past the erase, which may release the last other reference, so end still has an
  // object to work on.
  const BallPtr keep = *found;
  _balls.erase(found);
  keep->end();
}

// The balls hide or push only a plain regular stone: unblocked, with no effect of its own and its
// view at level 1. A true result also means that the stone and stoneLayer exist, which moveStone
// relies on.
bool iceCreamCanTouch(const game::Explosion& child, layers::StoneLayer* stoneLayer) {
  const game::GameStone* stone = child.stone().get();
  if (!stone || !stoneLayer || !ExploderView::checkNoBlockers(child)) return false;
  if (!stone->stoneType() || !stone->stoneType()->regular || stone->effect() != StoneEffect::NONE) return false;
  StoneWrapper* wrapper = stoneLayer->getStoneWrapper(stone);
  return wrapper && wrapper->view() && wrapper->view()->level() == 1;
}

bool iceCreamChildShows(const game::Explosion& child) {
  // The model marks a child shown when it goes off; the balls ask before.
  return child.showView() || (child.stone() && child.stone()->getTotalLevel() >= 1);
}

float iceCreamDistance(const game::GameStone& a, const game::GameStone& b) {
  const double dx = a.posX() - b.posX();
  const double dy = a.posY() - b.posY();
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// --- the big ball ---

EffectIceCreamRoll::EffectIceCreamRoll() { _delayCell = static_cast<float>(DELAY_FACTOR); }

std::string EffectIceCreamRoll::getIceCreamRollAsset(const Direction* direction) const {
  return ballAsset("iceCreamStoneRollScale", direction);
}

// A child 5 cells away goes off after 5 * DELAY_FACTOR + 0.09 s, measured in a straight line from
// the rolling stone whatever the ball's direction.
float EffectIceCreamRoll::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const {
  if (!explosion.stone() || !child.stone()) return 0;
  return static_cast<float>(iceCreamDistance(*explosion.stone(), *child.stone()) * DELAY_FACTOR + HALF_CELL);
}

// Schedules the pushes, then rolls the ball. Each push starts DELAY_FACTOR, one cell of travel,
// ahead of its child's explosion; for a child in the ball's own cell that could fall below 0, so
// it is held there.
void EffectIceCreamRoll::preprocessing() {
  const game::GameStone* stone = _explosion->stone().get();
  if (!stone) return;
  _p1.setTo(static_cast<float>(stone->posX()), static_cast<float>(stone->posY()));
  for (const ExplosionPtr& child : _explosion->explosions()) {
    if (!child || !iceCreamChildShows(*child)) continue;
    const float at = getChildExplodeDelay(*_explosion, *child) - static_cast<float>(DELAY_FACTOR);
    delayedExplosion(std::max(0.f, at), [this, child](const ExplosionPtr&) { moveStone(child); });
  }
  createEffect();
}

// The sound comes before the checks, so it is heard even when no ball can roll. Without a merge
// stone there is no direction and hence no ball.
std::shared_ptr<IceCreamBall> EffectIceCreamRoll::createEffect() {
  playSound(Sounds::ICE_CREAM_USED);
  const game::GameStone* stone = _explosion->stone().get();
  const game::GameStone* merge = _explosion->mergeStone().get();
  const game::selector::Area* area = gameField ? gameField->activeArea().get() : nullptr;
  if (!stone || !merge || !area) return nullptr;
  _direction = Direction::getDirection(merge->posX() - stone->posX(), merge->posY() - stone->posY());
  if (!_direction) return nullptr;
  if (stone->stoneType() == StoneType::ICE_CREAM) hideView(_stoneLayer, stone);
  int endX = merge->posX(), endY = merge->posY();
  // Only the coordinate along the roll changes, to BALL_SIZE cells beyond the active area, so the
  // ball runs off the edge instead of stopping at the merge stone.
  if (_direction == Direction::TOP) endY = area->posY() - BALL_SIZE;
  if (_direction == Direction::BOTTOM) endY = area->boundsY() + BALL_SIZE;
  if (_direction == Direction::LEFT) endX = area->posX() - BALL_SIZE;
  if (_direction == Direction::RIGHT) endX = area->boundsX() + BALL_SIZE;
  const Point from = cellCentre(stone->posX(), stone->posY());
  const Point to = cellCentre(endX, endY);
  ClipPtr clip = layers::takeEffectClip(getIceCreamRollAsset(_direction), true);
  if (!clip) return nullptr;
  if (!_overStoneEffects) {
    clip->clean();
    return nullptr;
  }
  clip->alpha(1);
  _overStoneEffects->addChildAt(clip, 0);
  clip->play();
  auto ball = std::make_shared<IceCreamBall>(clip, from, to, travelTime(from, to, DELAY_FACTOR), 0.f,
                                             static_cast<float>(BALL_FADE_DURATION));
  _balls.launch(ball, 0);
  return ball;
}

// Moves the stone's wrapper one cell along the roll and one across it. Rolling right from row 4, a
// stone in row 5 goes 64 pixels right and 64 up; one in row 4 or 3 goes 64 right and 64 down. The
// target is relative to where the wrapper is now, not to its cell.
void EffectIceCreamRoll::moveStone(const ExplosionPtr& child) {
  if (!child || !iceCreamCanTouch(*child, _stoneLayer)) return;
  hideClipOf(child);
  const game::GameStone& stone = *child->stone();
  StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(&stone);
  if (!wrapper || !_direction) return;
  const bool horizontal = Direction::isHorizontal(_direction);
  const float along = (_direction == Direction::RIGHT || _direction == Direction::BOTTOM) ? 64.f : -64.f;
  const float across = (horizontal ? stone.posY() > _p1.y : stone.posX() > _p1.x) ? -64.f : 64.f;
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", wrapper->x() + (horizontal ? along : across))
      .prop("y", wrapper->y() + (horizontal ? across : along))
      .ease(tween::easing::Linear::easeNone);
  tween::Tween::to(wrapper->sharedFromThis<StoneWrapper>(), static_cast<float>(PUSH_TIME), vars);
}

void EffectIceCreamRoll::onEffectComplete(IceCreamBall* ball) {
  if (ball) ball->end();
}

// --- the small ball ---

EffectIceCreamRollBonus::EffectIceCreamRollBonus() { _delayCell = static_cast<float>(DELAY_FACTOR); }

std::string EffectIceCreamRollBonus::getIceCreamRollAsset(const Direction* direction) const {
  return ballAsset("iceCreamStoneRollSmall", direction);
}

// Computes the roll once per explosion and keeps its stones, direction, end points and time for
// preprocessing. getChildExplodeDelay is const and calls it, so those fields change under a const
// method. The explosion has to be owned by a shared_ptr for shared_from_this.
float EffectIceCreamRollBonus::calcDuration(const game::Explosion& explosion) const {
  // The address alone could match a new explosion placed where a dead one was; the weak pointer
  // rules that out.
  if (_calculatedAt == &explosion && !_calculatedExplosion.expired()) return _rollDuration;
  _calculatedAt = &explosion;
  _calculatedExplosion = std::static_pointer_cast<const game::Explosion>(explosion.shared_from_this());
  _rollDuration = 0;
  _direction = nullptr;
  const auto& stone = explosion.stone();
  const auto& merge = explosion.mergeStone();
  // If the explosion's stone is the ice cream it becomes _secondStone, otherwise the merge stone
  // does. The ball starts at _secondStone's cell and rolls toward _startStone, despite the names.
  const bool iceFirst = stone && stone->effect() == StoneEffect::ICE_CREAM;
  _startStone = iceFirst ? merge : stone;
  _secondStone = iceFirst ? stone : merge;
  const game::selector::Area* area = gameField ? gameField->activeArea().get() : nullptr;
  if (!_startStone || !_secondStone || !area) return 0;
  const game::GameStone& start = *_startStone;
  _direction = Direction::getDirection(start.posX() - _secondStone->posX(), start.posY() - _secondStone->posY());
  if (!_direction) _direction = start.lastMove;
  _startPoint = cellCentre(_secondStone->posX(), _secondStone->posY());
  int endX = start.posX(), endY = start.posY();
  if (_direction == Direction::TOP)
    endY = area->posY() - BALL_SIZE;
  else if (_direction == Direction::BOTTOM)
    endY = area->boundsY() + BALL_SIZE;
  else if (_direction == Direction::LEFT)
    endX = area->posX() - BALL_SIZE;
  else if (_direction == Direction::RIGHT)
    endX = area->boundsX() + BALL_SIZE;
  else
    _direction = nullptr;
  _endPoint = cellCentre(endX, endY);
  // A direction other than the four straight ones was cleared above; the time then stays 0 and
  // preprocessing shows no ball.
  if (_direction) _rollDuration = travelTime(_startPoint, _endPoint, DELAY_FACTOR);
  return _rollDuration;
}

float EffectIceCreamRollBonus::getChildExplodeDelay(const game::Explosion& explosion,
                                                    const game::Explosion& child) const {
  if (!explosion.stone() || !child.stone()) return 0;
  // An unblocked regular bonus waits for the whole roll; other children go off according to their
  // distance.
  if (ExploderView::checkNoBlockers(child) && StoneEffect::isRegularBonus(child.stone()->effect()))
    return calcDuration(explosion);
  return static_cast<float>(iceCreamDistance(*explosion.stone(), *child.stone()) * DELAY_FACTOR + HALF_CELL);
}

void EffectIceCreamRollBonus::preprocessing() {
  playSound(Sounds::ICE_CREAM_USED);
  // Must come before the code below, which reads the stones, direction and points it fills in.
  calcDuration(*_explosion);
  const game::GameStone* stone = _explosion->stone().get();
  if (!stone) return;
  _p1.setTo(static_cast<float>(stone->posX()), static_cast<float>(stone->posY()));
  for (const ExplosionPtr& child : _explosion->explosions()) {
    if (!child || !child->stone() || !ExploderView::checkNoBlockers(*child) ||
        !StoneEffect::isRegularBonus(child->stone()->effect()))
      continue;
    // The bonus is redrawn when the ball reaches it, though getChildExplodeDelay holds its
    // explosion until the roll is over. The callback's own shared pointer keeps the stone alive
    // meanwhile.
    const float at = static_cast<float>(iceCreamDistance(*stone, *child->stone()) * DELAY_FACTOR + HALF_CELL);
    std::shared_ptr<game::GameStone> target = child->stone();
    delayedExplosion(at, [this, target](const ExplosionPtr&) { updateStone(target); });
  }
  if (_secondStone && _secondStone->stoneType() == StoneType::ICE_CREAM) hideView(_stoneLayer, _secondStone.get());
  if (!_direction) return;
  ClipPtr clip = layers::takeEffectClip(getIceCreamRollAsset(_direction), false);
  if (!clip) return;
  if (!_overStoneEffects) {
    clip->clean();
    return;
  }
  clip->alpha(1);
  _overStoneEffects->addChild(clip);
  clip->play();
  auto ball = std::make_shared<IceCreamBall>(clip, _startPoint, _endPoint, _rollDuration, 0.f,
                                             static_cast<float>(BALL_FADE_DURATION));
  _balls.launch(ball, 0);
}

void EffectIceCreamRollBonus::updateStone(const std::shared_ptr<game::GameStone>& stone) {
  if (!fieldWrapper || !stone) return;
  fieldWrapper->updateStone(stone.get());
  if (game::GameCell* cell = cellAt(stone->posX(), stone->posY())) fieldWrapper->updateCell(cell);
}

void EffectIceCreamRollBonus::onEffectComplete(IceCreamBall* ball) {
  if (ball) ball->end();
}

// --- the wave ---

std::vector<Point> EffectIceCreamSuper::_horizontalPoints;
std::vector<Point> EffectIceCreamSuper::_verticalPoints;
Point EffectIceCreamSuper::_tempPoint;
int EffectIceCreamSuper::_pointsDX = 0;
int EffectIceCreamSuper::_pointsDY = 0;
int EffectIceCreamSuper::_pointsArea[4] = {0, 0, -1, -1};

// A band per BALL_SIZE cells along a side: room for a board far wider
// than any, taken with the effect at the board's set-up rather than by the
// first wave.
constexpr std::size_t POINTS_ROOM = 16;

EffectIceCreamSuper::EffectIceCreamSuper() {
  if (_horizontalPoints.capacity() < POINTS_ROOM) _horizontalPoints.reserve(POINTS_ROOM);
  if (_verticalPoints.capacity() < POINTS_ROOM) _verticalPoints.reserve(POINTS_ROOM);
}
EffectIceCreamSuper::~EffectIceCreamSuper() {
  if (_catClip) _catClip->removeFromParent(true);
}

std::string EffectIceCreamSuper::getIceCreamRollAsset(const Direction* direction) const {
  return ballAsset("iceCreamStoneRoll", direction);
}

// Sets one ball per band of BALL_SIZE cells: a row below the bottom edge for the upward pass, a
// column beyond the right edge for the leftward pass. Band counts round up. If BALL_SIZE were 3, a
// width of 9 would give columns left + 1, 4 and 7; a width of 10 leaves 1 over, so the shift of 1
// gives left + 0, 3, 6 and 9.
void EffectIceCreamSuper::initPoints(const game::selector::Area& area) {
  _horizontalPoints.clear();
  _verticalPoints.clear();
  const int left = area.posX(), top = area.posY();
  const int width = area.boundsX() - left, height = area.boundsY() - top;
  _pointsDX = width % BALL_SIZE == 1 ? 1 : 0;
  _pointsDY = height % BALL_SIZE == 1 ? 1 : 0;
  const int bandsH = (width + BALL_SIZE - 1) / BALL_SIZE;
  const int bandsV = (height + BALL_SIZE - 1) / BALL_SIZE;
  for (int i = 0; i < bandsH; ++i)
    _horizontalPoints.emplace_back(static_cast<float>(left + BALL_SIZE * i + 1 - _pointsDX),
                                   static_cast<float>(area.boundsY() + BALL_SIZE));
  for (int j = 0; j < bandsV; ++j)
    _verticalPoints.emplace_back(static_cast<float>(area.boundsX() + BALL_SIZE),
                                 static_cast<float>(top + BALL_SIZE * j + 1 - _pointsDY));
  _pointsArea[0] = left;
  _pointsArea[1] = top;
  _pointsArea[2] = area.boundsX();
  _pointsArea[3] = area.boundsY();
}

// A cell hit twice has two children: the first in the list belongs to the upward balls, a later
// one to the leftward balls. A child without a stone counts as first.
bool EffectIceCreamSuper::isFirstDamage(const game::Explosion& explosion, const game::Explosion& child) {
  const game::GameStone* stone = child.stone().get();
  if (!stone) return true;
  for (const ExplosionPtr& other : explosion.explosions()) {
    const game::GameStone* at = other ? other->stone().get() : nullptr;
    if (at && at->posX() == stone->posX() && at->posY() == stone->posY()) return other.get() == &child;
  }
  return true;
}

// Mirrors the launch waits in preprocessing, without the start delay: travel from the ball's start
// to the cell, 0.09 s and the band's wait. Bands launch from the last one back, so with 4 bands
// band 1 waits 2 * BALL_DELAY. The leftward pass adds BALL_DIRECTION_DELAY. A change to the waits
// in one place needs the same change in the other.
float EffectIceCreamSuper::getChildDelayStatic(const game::Explosion& explosion, const game::Explosion& child,
                                               const game::selector::Area& area) {
  const game::GameStone* stone = child.stone().get();
  if (!stone) return 0;
  const Point cell(static_cast<float>(stone->posX()), static_cast<float>(stone->posY()));
  const bool up = isFirstDamage(explosion, child);
  const std::vector<Point>& balls = up ? _horizontalPoints : _verticalPoints;
  if (balls.empty()) return 0;
  const int n = static_cast<int>(balls.size());
  // The shift is the one initPoints used. If BALL_SIZE were 3, column 2 of a 10 wide area would
  // give (2 + 1) / 3 = band 1, whose ball rolls at column 3.
  const int raw = up ? (stone->posX() + _pointsDX - area.posX()) / BALL_SIZE
                     : (stone->posY() + _pointsDY - area.posY()) / BALL_SIZE;
  // A stone outside the area still belongs to the nearest band.
  const int band = std::clamp(raw, 0, n - 1);
  double delay = Point::distance(balls[static_cast<std::size_t>(band)], cell) * DELAY_FACTOR + HALF_CELL +
                 (n - 1 - band) * BALL_DELAY;
  if (!up) delay += BALL_DIRECTION_DELAY;
  return static_cast<float>(delay);
}

const game::selector::Area* EffectIceCreamSuper::activeArea() const {
  return gameField ? gameField->activeArea().get() : nullptr;
}

// pointsUpdated belongs to one effect but the points are shared, so the bounds are compared as
// well: another effect may have refilled them for a different area.
void EffectIceCreamSuper::updatePoints() const {
  const game::selector::Area* area = activeArea();
  if (!area) return;
  const bool same = _pointsArea[0] == area->posX() && _pointsArea[1] == area->posY() &&
                    _pointsArea[2] == area->boundsX() && _pointsArea[3] == area->boundsY();
  if (pointsUpdated && same) return;
  initPoints(*area);
  pointsUpdated = true;
}

float EffectIceCreamSuper::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const {
  updatePoints();
  const game::selector::Area* area = activeArea();
  if (!area) return startEffectDelay();
  return getChildDelayStatic(explosion, child, *area) + startEffectDelay();
}

void EffectIceCreamSuper::preprocessing() {
  updatePoints();
  for (const ExplosionPtr& child : _explosion->explosions())
    if (child && iceCreamChildShows(*child)) delayHide(child);
  if (const game::GameStone* merge = _explosion->mergeStone().get())
    if (_stoneLayer)
      if (StoneWrapper* wrapper = _stoneLayer->getStoneWrapper(merge)) wrapper->visible(false);
  showCommonEffect();
  if (const game::selector::Area* area = activeArea()) {
    const int nH = static_cast<int>(_horizontalPoints.size());
    for (int i = 0; i < nH; ++i) {
      const Point& p = _horizontalPoints[static_cast<std::size_t>(i)];
      const int x = static_cast<int>(p.x);
      // The ball starts BALL_SIZE cells below the area's lower bound and ends BALL_SIZE above its
      // top. With 3 bands the waits are 2, 1 and 0 times BALL_DELAY, so the rightmost ball leaves
      // first.
      createEffect(cellCentre(x, static_cast<int>(p.y)), cellCentre(x, area->posY() - BALL_SIZE), Direction::TOP,
                   static_cast<float>((nH - 1 - i) * BALL_DELAY + startEffectDelay()));
    }
    const int nV = static_cast<int>(_verticalPoints.size());
    for (int j = 0; j < nV; ++j) {
      const Point& p = _verticalPoints[static_cast<std::size_t>(j)];
      const int y = static_cast<int>(p.y);
      createEffect(cellCentre(static_cast<int>(p.x), y), cellCentre(area->posX() - BALL_SIZE, y), Direction::LEFT,
                   static_cast<float>((nV - 1 - j) * BALL_DELAY + BALL_DIRECTION_DELAY + startEffectDelay()));
    }
  }
  playSoundOnStart();
  pointsUpdated = false;
}

void EffectIceCreamSuper::delayHide(const ExplosionPtr& child) {
  // Reads the delay stored in the child, so it has to be set by the time preprocessing runs. The
  // hide comes one cell of travel before the child goes off.
  const float at = std::max(0.f, child->delay() - static_cast<float>(DELAY_FACTOR));
  delayedExplosion(at, [this, child](const ExplosionPtr&) { hideStoneExplosion(child); });
}

void EffectIceCreamSuper::hideStoneExplosion(const ExplosionPtr& child) {
  if (child && iceCreamCanTouch(*child, _stoneLayer)) hideClipOf(child);
}

float EffectIceCreamSuper::characterOut() { return _characterController ? _characterController->characterOut() : 0; }
float EffectIceCreamSuper::characterIn() { return _characterController ? _characterController->characterIn() : 0; }

// The cat waits for the time characterOut returns, while the balls take their own wait from
// startEffectDelay.
void EffectIceCreamSuper::showCommonEffect() {
  const float wait = characterOut();
  delayedExplosion(wait, [this](const ExplosionPtr&) { delayedShowCommonEffect(); });
}

void EffectIceCreamSuper::delayedShowCommonEffect() {
  auto library = loader::AssetManager::getByName("COMMON");
  const game::selector::Area* area = activeArea();
  std::shared_ptr<loader::RigAnimationClip> clip =
      library ? library->createRigAnimationClip("iceCreamStoneDouble") : nullptr;
  if (!clip || !area || !_overStoneEffects) return;
  // Ends a cat still playing, which also takes it off the count of clips on top.
  if (_catClip) onCatEffectComplete();
  _catClip = clip;
  _overStoneEffects->addChild(clip);
  ++_overStoneEffectsOnTop;
  const int width = area->boundsX() - area->posX(), height = area->boundsY() - area->posY();
  const Point at = cellCentre(static_cast<int>(area->posX() + width * 0.5), static_cast<int>(area->posY() + height * 0.5));
  clip->x(at.x);
  clip->y(at.y);
  std::weak_ptr<foundation::Object> self = weak_from_this();
  std::weak_ptr<loader::RigAnimationClip> shown = clip;
  clip->gotoAndPlay("iceCreamStoneDouble", loader::RigAnimationClip::OWN_PLAY_TIMES, [this, self, shown]() {
    // A late callback from a replaced clip must not end the clip now showing.
    if (self.lock() && shown.lock() == _catClip) onCatEffectComplete();
  });
  playSound(Sounds::ICE_CREAM_SUPER);
}

// characterIn runs even when no clip is left, so the character is called back in either case.
void EffectIceCreamSuper::onCatEffectComplete() {
  characterIn();
  if (!_catClip) return;
  // Held while it leaves its parent: the callback may run inside the clip.
  const std::shared_ptr<lumen::display::DisplayObject> clip = std::move(_catClip);
  clip->removeFromParent(true);
  _overStoneEffectsOnTop = std::max(0, _overStoneEffectsOnTop - 1);
}

void EffectIceCreamSuper::playSoundOnStart() { playSound(Sounds::ICE_CREAM_MATCH); }

// Prepares the ball unseen: the clip has alpha 0 and joins the layer only in onEffectStart, after
// the delay. _balls keeps the ball alive until then, so the raw pointer in the start callback
// stays valid.
std::shared_ptr<IceCreamBall> EffectIceCreamSuper::createEffect(const Point& startPoint, const Point& endPoint,
                                                                const Direction* direction, float delay) {
  ClipPtr clip = layers::takeEffectClip(getIceCreamRollAsset(direction), true);
  if (!clip) return nullptr;
  clip->x(startPoint.x);
  clip->y(startPoint.y);
  clip->alpha(0);
  const float fade = static_cast<float>(BALL_FADE_DURATION);
  auto ball = std::make_shared<IceCreamBall>(clip, startPoint, endPoint, travelTime(startPoint, endPoint, DELAY_FACTOR),
                                             fade, fade);
  IceCreamBall* raw = ball.get();
  _balls.launch(ball, delay, foundation::Callback<void()>::lambda([this, raw]() { onEffectStart(raw); }));
  return ball;
}

void EffectIceCreamSuper::onEffectStart(IceCreamBall* ball) {
  if (!ball || !ball->clip() || !_overStoneEffects) return;
  // Balls go in under the clips counted as on top: with 5 children and 1 on top the index is 4,
  // just below the cat.
  const int index = std::max(0, _overStoneEffects->numChildren() - _overStoneEffectsOnTop);
  _overStoneEffects->addChildAt(ball->clip(), index);
  ball->clip()->play();
}

void EffectIceCreamSuper::onEffectComplete(IceCreamBall* ball) {
  if (ball) ball->end();
}

INJECT_CLASS(EffectIceCreamSuper, "com.tramlo.vantrel.graphics.effects.EffectIceCreamSuper", nullptr,
             R"({"vars":[{"name":"_characterController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.hero.CharacterController"}]})")
    .ctor<>()
    .field("_characterController", &EffectIceCreamSuper::_characterController);

// --- the lollipop on an ice cream ---

EffectLollipopIceCream::EffectLollipopIceCream()
    : tweenLollipop(foundation::memory::makeRecycled<tweens::TweenLollipop>()), _color(StoneType::BLUE->name()) {}
EffectLollipopIceCream::~EffectLollipopIceCream() = default;

void EffectLollipopIceCream::preprocessing() {
  EffectIceCreamSuper::preprocessing();
  // 1.6 s, the sum of EffectLollipop's DELAY_OPEN and DELAY_EXPLODE values.
  constexpr float FLASH_AT = 0.4f + 1.2f;
  delayedExplosion(FLASH_AT, [this](const ExplosionPtr& e) { showExplosionEffect(e); });
}

// Raises a lollipop instead of the cat, so neither characterOut nor the cat clip is used. It
// stands 128 pixels inside the edge on the far side: in a field 576 wide from 0, a stone at x = 96
// puts it at 448, while one at 480 mirrors it and puts it at 128. A stone exactly on the middle
// counts as right.
void EffectLollipopIceCream::showCommonEffect() {
  foundation::geom::Rectangle area = _grid ? _grid->getFieldRect() : foundation::geom::Rectangle();
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int right = left + static_cast<int>(area.width), bottom = top + static_cast<int>(area.height);
  const int halfWidth = static_cast<int>(std::ceil((right - left) * 0.5));
  const int halfHeight = static_cast<int>(std::ceil((bottom - top) * 0.5));
  const Point stone = cellCentre(_explosion->posX(), _explosion->posY());
  // Away from the stone, as the plain lollipop rises.
  const bool mirrored = !(stone.x < static_cast<float>(left + halfWidth));
  _riseX = static_cast<float>(mirrored ? left + 128 : right - 128);
  tweenLollipop->flip(mirrored);
  commonEfect("BoosterLollipopAnimation", Point(_riseX, static_cast<float>(bottom)),
              Point(_riseX, static_cast<float>(top + halfHeight)), tweenLollipop, _lollipopLayer);
}

std::shared_ptr<IceCreamBall> EffectLollipopIceCream::createEffect(const Point& startPoint, const Point& endPoint,
                                                                   const Direction* direction, float delay) {
  // Each ball leaves LOLLIPOP_TIME later than in the plain wave.
  return EffectIceCreamSuper::createEffect(startPoint, endPoint, direction, delay + LOLLIPOP_TIME);
}

// The slot position passes from the clip to global and then to lollipop layer coordinates. Without
// a rig clip the answer is the rise column at height 0; without the layer it stays global.
Point EffectLollipopIceCream::getPivot() const {
  auto clip = std::dynamic_pointer_cast<loader::RigAnimationClip>(tweenLollipop->gfx());
  if (!clip) return {_riseX, 0};
  const Point bone = Utils::getFastSlotPosition(clip->armature(), getLayer());
  const Point global = clip->localToGlobal(bone);
  return _lollipopLayer ? _lollipopLayer->globalToLocal(global) : global;
}

void EffectLollipopIceCream::showExplosionEffect(const ExplosionPtr& explosion) {
  if (!explosion || !explosion->stone()) return;
  const Point head = getPivot();
  showEffect("boosterLollipop_" + _color, head, 0);
  auto flash = foundation::memory::makeRecycled<tweens::TweenFlash>();
  const ExplosionPtr held = _explosion;
  // Neither showExplosionClip nor delayedExplosion is handed the explosion, so the member is
  // switched while both are set up; the previous one is put back afterwards.
  _explosion = explosion;
  const float time = showExplosionClip(explosion->posX(), explosion->posY(), "stoneSuperFlash_" + _color, flash, {},
                                       &head, nullptr, nullptr, 0);
  delayedExplosion(time, [this](const ExplosionPtr& e) { explosionCallback(e); });
  _explosion = held;
}

// Finds the wrapper by cell rather than by stone. The sound plays even if there is no wrapper to
// hide.
void EffectLollipopIceCream::explosionCallback(const ExplosionPtr& explosion) {
  if (explosion && _stoneLayer)
    if (StoneWrapper* wrapper = _stoneLayer->getWrapper(explosion->posX(), explosion->posY()))
      wrapper->visible(false);
  playSound(Sounds::SUPER_STONE);
}

INJECT_CLASS(EffectLollipopIceCream, "com.tramlo.vantrel.graphics.effects.EffectLollipopIceCream", nullptr,
             R"({"vars":[{"name":"_lollipopLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.BonusLollipopLayer"}]})")
    .ctor<>()
    .field("_lollipopLayer", &EffectLollipopIceCream::_lollipopLayer);

// --- the lollipop's own explosion ---

float EffectLollipopDelays::getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const {
  if (explosion.startEffect != game::StartEffect::LOLLIPOP_ICE_CREAM) return 0;
  const game::selector::Area* area = gameField ? gameField->activeArea().get() : nullptr;
  if (!area) return 0;
  // Refills the shared points on each call, so the result does not depend on an
  // EffectIceCreamSuper having run first for this area. Unlike the wave effect, no start delay is
  // added here.
  EffectIceCreamSuper::initPoints(*area);
  return EffectIceCreamSuper::getChildDelayStatic(explosion, child, *area);
}

}  // namespace vantrel::graphics::effects
