/*
 * Shows the effects of a stone's explosion and answers how long they last. start() stores the
 * explosion and the combo count and then runs preprocessing(), whose overrides can call the show
 * methods; several of these take their place from the stored explosion. Flying clips are handed to
 * a tween that moves them between two points, while standing bursts are put straight into the
 * stone effects layer. The timing answers read only the explosions passed in and the effect's own
 * settings. The line bursts at the end build on the same stored explosion.
 */
#include "vantrel/graphics/effects/StoneEffectBase.h"

#include <cmath>
#include <typeinfo>

#include "display/display/BaseLayer.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenFireball.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::graphics::effects {

namespace {
constexpr float PI = 3.14159265358979f;
}

StoneEffectBase::StoneEffectBase() = default;
StoneEffectBase::~StoneEffectBase() = default;

// Both fields are set before preprocessing() because the overrides and the show methods they call
// read them.
void StoneEffectBase::start(const ExplosionPtr& explosion, int comboCount) {
  _explosion = explosion;
  _comboCount = comboCount;
  preprocessing();
}

// A child's time grows with its distance and ignores _duration: with a cell delay of 0.1 and a
// child 3 cells away the answer is 0.3. While the cell delay keeps its default of 0, a child gets
// 0.
float StoneEffectBase::getEffectDuration(const game::Explosion& explosion) const {
  const game::Explosion* parent = explosion.parentExplosion.get();
  if (!parent) return _duration;
  return delayCell() * parent->getDistance(explosion);
}

float StoneEffectBase::getChildExplodeDelay(const game::Explosion& /*explosion*/, const game::Explosion& /*child*/) const {
  return 0;
}

float StoneEffectBase::showExplosionClip(int posX, int posY, const std::string& bulletId,
                                        std::shared_ptr<tweens::ITweenFireball> tween, const std::any& tweenData,
                                        const foundation::geom::Point* pointFrom,
                                        const foundation::geom::Point* pointTo, Layer* container, int layer) {
  if (!tween) tween = foundation::memory::makeRecycled<tweens::TweenFireball>();
  if (!container) container = _stoneEffects;
  // An explicit start point wins, then the stored explosion's point; with neither, the flight
  // starts from a default Point.
  const foundation::geom::Point from =
      pointFrom ? *pointFrom : (_explosion ? getExplosionPoint(*_explosion) : foundation::geom::Point());
  const foundation::geom::Point to = pointTo ? *pointTo : cellCentre(posX, posY);
  ClipPtr bullet = layers::takeEffectClip(bulletId, true);
  if (bullet && container) {
    // The index may equal the number of children, which puts the clip on top: with 3 children, 0
    // to 3 are inserted by index, while -1 or 4 goes to addChild().
    if (layer >= 0 && layer <= container->numChildren())
      container->addChildAt(bullet, layer);
    else
      container->addChild(bullet);
  }
  // The tween starts even when no clip was found, so a tween passed in has to cope with a null
  // bullet. Its duration is read only after start() has given it both ends and the data.
  tween->start(bullet, from, to, tweenData);
  return tween->duration();
}

float StoneEffectBase::commonEfect(const std::string& skeleton, const foundation::geom::Point& pointFrom,
                                   const foundation::geom::Point& pointTo,
                                   std::shared_ptr<tweens::ITweenFireball> tween, Layer* container,
                                   const std::string& animation, const std::any& tweenData, int layer) {
  if (!tween) tween = foundation::memory::makeRecycled<tweens::TweenFireball>();
  if (!container) container = _stoneEffects;
  auto library = loader::AssetManager::getByName("COMMON");
  std::shared_ptr<loader::RigAnimationClip> clip = library ? library->createRigAnimationClip(skeleton) : nullptr;
  // Unlike showExplosionClip(), a missing clip ends the call before the tween starts, so the tween
  // passed in is left untouched.
  if (!clip) return 0;
  clip->gotoAndPlay(animation.empty() ? skeleton : animation);
  if (container) {
    if (layer >= 0 && layer <= container->numChildren())
      container->addChildAt(clip, layer);
    else
      container->addChild(clip);
  }
  tween->start(clip, pointFrom, pointTo, tweenData);
  return tween->duration();
}

float StoneEffectBase::commonEfectDuration(const std::string& skeleton, const std::string& animation) const {
  auto library = loader::AssetManager::getByName("COMMON");
  std::shared_ptr<loader::RigAnimationClip> clip = library ? library->createRigAnimationClip(skeleton) : nullptr;
  if (!clip) return 0;
  // The animation is chosen before the length is read, since the answer is meant for that
  // animation and not for the skeleton as created.
  clip->gotoAndPlay(animation.empty() ? skeleton : animation);
  const float time = clip->totalTime();
  // This clip exists only to be measured and never joins a layer, so it is disposed of here, after
  // its time has been read.
  clip->dispose();
  return time;
}

// Uses the given point alone and never the stored explosion, so it also works before start().
float StoneEffectBase::showEffect(const std::string& assetId, const foundation::geom::Point& point, int layer) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return 0;
  clip->x(point.x);
  clip->y(point.y);
  place(_stoneEffects, nullptr, clip, false, layer, false);
  return clip->totalTime();
}

// Returns 0 before taking a clip when no explosion is stored, because its point would be unknown.
// The clip is turned by rad around the place it is set to.
float StoneEffectBase::showExplosionFromExplosion(const std::string& assetId, float rad) {
  if (!_explosion) return 0;
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return 0;
  const foundation::geom::Point at = getExplosionPoint(*_explosion);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(rad);
  const float time = clip->totalTime();
  place(_stoneEffects, nullptr, clip, false, -1, false);
  return time;
}

void StoneEffectBase::delayedExplosion(float delay, std::function<void(const ExplosionPtr&)> action) {
  delayedCall(delay, _explosion, std::move(action));
}

// Answers true once per hidden child, since the entry is erased when found. An expired entry locks
// to null and can never match. The return right after erase() is needed because the iterator is no
// longer valid.
bool StoneEffectBase::takeHiddenClip(const game::Explosion& child) {
  for (auto it = _hiddenClips.begin(); it != _hiddenClips.end(); ++it) {
    if (it->lock().get() != &child) continue;
    _hiddenClips.erase(it);
    return true;
  }
  return false;
}

// Entries are weak, so the list keeps no explosion alive. A child is listed at most once; a
// duplicate would make takeHiddenClip() answer true a second time.
void StoneEffectBase::hideClipOf(const ExplosionPtr& child) {
  if (!child) return;
  // Children that never went off leave with their explosions.
  std::erase_if(_hiddenClips, [](const std::weak_ptr<game::Explosion>& e) { return e.expired(); });
  for (const auto& e : _hiddenClips)
    if (e.lock() == child) return;
  _hiddenClips.push_back(child);
}

foundation::geom::Point StoneEffectBase::getExplosionPoint(const game::Explosion& explosion) const {
  const game::GameStone* stone = explosion.stone().get();
  if (!stone) return {};
  foundation::geom::Point at = cellCentre(stone->posX(), stone->posY());
  if (const game::GameStone* merge = explosion.mergeStone().get()) {
    const foundation::geom::Point other = cellCentre(merge->posX(), merge->posY());
    // The midpoint of the two cell centres: (40, 40) and (120, 40) give (80, 40).
    at.setTo((at.x + other.x) * 0.5f, (at.y + other.y) * 0.5f);
  }
  return at;
}

const game::StoneType* EffectBaseStones::stoneType() const {
  if (!_explosion || !_explosion->stone()) return nullptr;
  const game::StoneType* type = _explosion->stone()->stoneType();
  if (type == game::StoneType::EMPTY) return nullptr;
  // A null type counts as not regular and so also ends up blue; only a missing stone or the empty
  // type gives null, which the create methods take as nothing to draw.
  return type && type->regular ? type : game::StoneType::BLUE;
}

// Call only after stoneType() has returned non-null, as the result is dereferenced unchecked. A
// type named "blue" gives "lineExplosion_blue".
std::string EffectBaseStones::lineClipId() const {
  return "lineExplosion_" + std::string(stoneType()->name());
}

void EffectBaseStones::createHorizontal(int posY) {
  // The order matters: a non-null stoneType() also proves that the explosion and its stone exist,
  // and the cellAt() argument dereferences both.
  if (!stoneType() || !cellAt(_explosion->stone()->posX(), posY)) return;
  const int x = _explosion->stone()->posX();
  const std::string id = lineClipId();
  showExplosion(x, posY, id, 0);
  // The same clip turned by half a turn, so the burst runs both ways along the row.
  showExplosion(x, posY, id, PI);
}

// The column is the caller's choice and may differ from the stone's own; the row is taken from the
// stone. The two clips are turned by 90° and 270°.
void EffectBaseStones::createVertical(int posX) {
  if (!stoneType() || !cellAt(posX, _explosion->stone()->posY())) return;
  const int y = _explosion->stone()->posY();
  const std::string id = lineClipId();
  showExplosion(posX, y, id, PI / 2);
  showExplosion(posX, y, id, PI * 3 / 2);
}

void EffectBaseStones::createDiagonal() {
  if (!stoneType()) return;
  const int x = _explosion->stone()->posX();
  const int y = _explosion->stone()->posY();
  if (!cellAt(x, y)) return;
  const std::string id = lineClipId();
  // Four clips a quarter turn apart, starting at 45°: 45°, 135°, 225° and 315°.
  for (int i = 0; i < 4; ++i) showExplosion(x, y, id, PI / 4 + static_cast<float>(i) * PI / 2);
}

}  // namespace vantrel::graphics::effects
