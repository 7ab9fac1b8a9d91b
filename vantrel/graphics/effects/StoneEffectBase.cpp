#include "vantrel/graphics/effects/StoneEffectBase.h"

#include <cmath>
#include <typeinfo>
#ifdef M3_OWNED_CALL_CHECK
#include <cstdio>
#include <cstdlib>
#endif

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "display/tween/OwnedCall.h"
#include "foundation/memory/Recycler.h"
#include "foundation/memory/ThreadKept.h"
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
// A call left pending would run on a destroyed effect.
StoneEffectBase::~StoneEffectBase() {
  for (const auto& pending : _pending) pending->call->cancel();
  giveRoom();
}

namespace {
// A few dozen effect classes delay explosions.
constexpr std::size_t MAX_KEPT_ROOMS = 64;
}  // namespace

// An emptied list of pending calls and the class it served, waiting for the
// next effect of the class.
struct StoneEffectBase::Room {
  const std::type_info* kind;
  PendingList list;
};

void StoneEffectBase::takeRoom() {
  _pendingKind = &typeid(*this);
  auto* rooms = foundation::memory::threadKept<std::vector<Room>, StoneEffectBase>();
  if (!rooms) return;
  for (auto it = rooms->begin(); it != rooms->end(); ++it)
    if (*it->kind == *_pendingKind) {
      _pending = std::move(it->list);
      rooms->erase(it);
      return;
    }
}

void StoneEffectBase::giveRoom() noexcept {
  // The calls and their explosions go now; only the room is kept.
  _pending.clear();
  if (_pendingKind == nullptr || _pending.capacity() == 0) return;
  auto* rooms = foundation::memory::threadKept<std::vector<Room>, StoneEffectBase>();
  if (!rooms || rooms->size() >= MAX_KEPT_ROOMS) return;
  try {
    rooms->push_back(Room{_pendingKind, std::move(_pending)});
  } catch (...) {
    // Out of memory: the list is simply freed.
  }
}

void StoneEffectBase::start(const ExplosionPtr& explosion, int comboCount) {
  _explosion = explosion;
  _comboCount = comboCount;
  preprocessing();
}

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
  const foundation::geom::Point from =
      pointFrom ? *pointFrom : (_explosion ? getExplosionPoint(*_explosion) : foundation::geom::Point());
  const foundation::geom::Point to = pointTo ? *pointTo : cellCentre(posX, posY);
  ClipPtr bullet = layers::takeEffectClip(bulletId, true);
  if (bullet && container) {
    if (layer >= 0 && layer <= container->numChildren())
      container->addChildAt(bullet, layer);
    else
      container->addChild(bullet);
  }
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
  clip->gotoAndPlay(animation.empty() ? skeleton : animation);
  const float time = clip->totalTime();
  clip->dispose();
  return time;
}

float StoneEffectBase::showEffect(const std::string& assetId, const foundation::geom::Point& point, int layer) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return 0;
  clip->x(point.x);
  clip->y(point.y);
  place(_stoneEffects, nullptr, clip, false, layer, false);
  return clip->totalTime();
}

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
  // A free call: neither waiting nor kept by the step that fired it. Any
  // free one does (each joins the root's end when started); looked for from
  // the one after the last taken, round the list.
  const std::size_t count = _pending.size();
  std::size_t slot = count;
  for (std::size_t i = 0, at = _pendingFrom < count ? _pendingFrom : 0; i < count; ++i, at = at + 1 < count ? at + 1 : 0)
    if (_pending[at]->call.use_count() == 1) {
      slot = at;
      break;
    }
#ifdef M3_OWNED_CALL_CHECK
  // The test build looks the whole list over: the call taken is free, and a
  // new one is made only where none is.
  for (std::size_t at = 0; at < count; ++at)
    if (_pending[at]->call.use_count() == 1 ? slot == count : at == slot) {
      std::fprintf(stderr, "effects: delayed explosion call %zu of %zu taken, call %zu is %s\n", slot, count, at,
                   slot == count ? "free" : "busy");
      std::abort();
    }
#endif
  _pendingFrom = slot + 1;
  if (slot == count) {
    if (_pending.capacity() == 0) takeRoom();
    auto pending = foundation::memory::makeRecycled<Pending>();
    pending->call = tween::OwnedCall::create(game::Delayed::Callback0::lambda([this, slot] { runPending(slot); }));
    _pending.push_back(std::move(pending));
  }
  Pending& pending = *_pending[slot];
  pending.bound = _explosion;
  pending.action = std::move(action);
  pending.call->start(delay);
}

void StoneEffectBase::runPending(std::size_t slot) {
  // Taken out first: the action may delay another explosion.
  Pending& pending = *_pending[slot];
  const ExplosionPtr bound = std::move(pending.bound);
  const std::function<void(const ExplosionPtr&)> action = std::move(pending.action);
  pending.bound = nullptr;
  pending.action = nullptr;
  if (action) action(bound);
}

bool StoneEffectBase::takeHiddenClip(const game::Explosion& child) {
  for (auto it = _hiddenClips.begin(); it != _hiddenClips.end(); ++it) {
    if (it->lock().get() != &child) continue;
    _hiddenClips.erase(it);
    return true;
  }
  return false;
}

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
    at.setTo((at.x + other.x) * 0.5f, (at.y + other.y) * 0.5f);
  }
  return at;
}

const game::StoneType* EffectBaseStones::stoneType() const {
  if (!_explosion || !_explosion->stone()) return nullptr;
  const game::StoneType* type = _explosion->stone()->stoneType();
  if (type == game::StoneType::EMPTY) return nullptr;
  return type && type->regular ? type : game::StoneType::BLUE;
}

std::string EffectBaseStones::lineClipId() const {
  return "lineExplosion_" + std::string(stoneType()->name());
}

void EffectBaseStones::createHorizontal(int posY) {
  if (!stoneType() || !cellAt(_explosion->stone()->posX(), posY)) return;
  const int x = _explosion->stone()->posX();
  const std::string id = lineClipId();
  showExplosion(x, posY, id, 0);
  showExplosion(x, posY, id, PI);
}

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
  for (int i = 0; i < 4; ++i) showExplosion(x, y, id, PI / 4 + static_cast<float>(i) * PI / 2);
}

}  // namespace vantrel::graphics::effects
