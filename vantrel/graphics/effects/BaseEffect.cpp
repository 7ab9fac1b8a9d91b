#include "vantrel/graphics/effects/BaseEffect.h"

#include <algorithm>
#ifdef M3_OWNED_CALL_CHECK
#include <cstdio>
#include <cstdlib>
#endif

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "display/tween/OwnedCall.h"
#include "foundation/memory/ThreadKept.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::graphics::effects {

BaseEffect::BaseEffect() = default;
// A call left pending would run on a destroyed effect.
BaseEffect::~BaseEffect() {
  for (Pending* pending = _pendingFirst; pending != nullptr;) {
    Pending* const next = pending->next;
    pending->call->cancel();
    giveSpare(pending);
    pending = next;
  }
}

namespace {
// More than a 9x9 board's busiest cascade keeps waiting at once.
constexpr std::size_t MAX_SPARE_CALLS = 1024;
}  // namespace

// Emptied calls with their callbacks, waiting for the next effect that
// delays a step.
struct BaseEffect::Spares {
  Pending* first = nullptr;
  std::size_t count = 0;
  ~Spares() {
    while (first != nullptr) {
      Pending* const next = first->next;
      delete first;
      first = next;
    }
  }
};

BaseEffect::Pending* BaseEffect::madePending() {
  auto* pending = new Pending();
  // The callback finds its effect through the call's record, which passes
  // from effect to effect.
  pending->call = tween::OwnedCall::create(game::Delayed::Callback0::lambda([pending] {
    if (pending->owner != nullptr) pending->owner->runPending(*pending);
  }));
  return pending;
}

BaseEffect::Pending* BaseEffect::takeSpare() {
  Spares* spares = foundation::memory::threadKept<Spares, BaseEffect>();
  // One still held until the step ends is left for later.
  if (spares == nullptr || spares->first == nullptr || spares->first->call.use_count() != 1) return madePending();
  Pending* pending = spares->first;
  spares->first = pending->next;
  --spares->count;
  pending->next = nullptr;
#ifdef M3_OWNED_CALL_CHECK
  // A spare comes back as madePending leaves a new one.
  if (pending->owner != nullptr || pending->bound || pending->action || !pending->call || pending->call->waiting()) {
    std::fprintf(stderr, "effects: a spare delayed call is not as a new one\n");
    std::abort();
  }
#endif
  return pending;
}

void BaseEffect::giveSpare(Pending* pending) noexcept {
  // The explosions and actions go now; only the call and its callback are kept.
  pending->bound = nullptr;
  pending->action = nullptr;
  pending->owner = nullptr;
  Spares* spares = foundation::memory::threadKept<Spares, BaseEffect>();
  if (spares == nullptr || spares->count >= MAX_SPARE_CALLS) {
    delete pending;
    return;
  }
  pending->next = spares->first;
  spares->first = pending;
  ++spares->count;
}

void BaseEffect::keepSpareCalls(std::size_t count) {
  Spares* spares = foundation::memory::threadKept<Spares, BaseEffect>();
  if (spares == nullptr) return;
  while (spares->count < std::min(count, MAX_SPARE_CALLS)) {
    Pending* pending = madePending();
    pending->next = spares->first;
    spares->first = pending;
    ++spares->count;
  }
}

std::size_t BaseEffect::spareCalls() {
  const Spares* spares = foundation::memory::threadKept<Spares, BaseEffect>();
  return spares != nullptr ? spares->count : 0;
}

void BaseEffect::delayedCall(float delay, std::shared_ptr<game::Explosion> bound, DelayedAction action) {
  // A free call: neither waiting nor kept by the step that fired it. Any
  // free one does (each joins the root's end when started); looked for from
  // the one after the last taken, round the list.
  Pending* const from = _pendingFrom != nullptr ? _pendingFrom : _pendingFirst;
  Pending* slot = nullptr;
  for (Pending* at = from; at != nullptr && slot == nullptr; at = at->next)
    if (at->call.use_count() == 1) slot = at;
  for (Pending* at = _pendingFirst; at != from && slot == nullptr; at = at->next)
    if (at->call.use_count() == 1) slot = at;
#ifdef M3_OWNED_CALL_CHECK
  // The test build looks the whole list over: the call taken is free, and a
  // new one is taken only where none is.
  for (Pending* at = _pendingFirst; at != nullptr; at = at->next)
    if (at->call.use_count() == 1 ? slot == nullptr : at == slot) {
      std::fprintf(stderr, "effects: delayed call taken while another is %s\n",
                   slot == nullptr ? "free" : "busy");
      std::abort();
    }
#endif
  if (slot == nullptr) {
    slot = takeSpare();
    slot->owner = this;
    if (_pendingLast != nullptr)
      _pendingLast->next = slot;
    else
      _pendingFirst = slot;
    _pendingLast = slot;
  }
  _pendingFrom = slot->next;
  slot->bound = std::move(bound);
  slot->action = std::move(action);
  slot->call->start(delay);
}

void BaseEffect::runPending(Pending& pending) {
  // Taken out first: the action may delay another step.
  const std::shared_ptr<game::Explosion> bound = std::move(pending.bound);
  const DelayedAction action = std::move(pending.action);
  pending.bound = nullptr;
  pending.action = nullptr;
  if (action) action(bound);
}

foundation::geom::Point BaseEffect::cellCentre(int x, int y) const { return layers::CellsLayer::getPointStatic(x, y); }

game::GameCell* BaseEffect::cellAt(int x, int y) const {
  if (!gameField || x < 0 || y < 0 || x >= gameField->width() || y >= gameField->height()) return nullptr;
  return gameField->getCell(x, y);
}

void BaseEffect::place(Layer* layer, game::GameCell* cell, const ClipPtr& clip, bool moveable, int index,
                       bool remove) {
  if (!layer || !clip) return;
  // A moved sub-layer remembers the clip's cell; off the board it has none.
  if (auto* moved = dynamic_cast<layers::EffectMovedLayer*>(layer)) {
    moved->addView(cell, clip, moveable, index, remove);
    return;
  }
  if (index >= 0 && index <= layer->numChildren())
    layer->addChildAt(clip, index);
  else
    layer->addChild(clip);
}

BaseEffect::Layer* BaseEffect::getExplosionLayer() const { return _stoneEffects; }

BaseEffect::ClipPtr BaseEffect::showExplosion(int posX, int posY, const std::string& assetId, float rad) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return nullptr;
  const foundation::geom::Point at = cellCentre(posX, posY);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(rad);
  place(getExplosionLayer(), cellAt(posX, posY), clip, isEffectMoveable(), getEffectLayer(), false);
  return clip;
}

float BaseEffect::showExplosionOnCell(int posX, int posY, const std::string& assetId, float rad) {
  ClipPtr clip = createExplosion(posX, posY, assetId, rad);
  return clip ? clip->totalTime() : 0.0f;
}

BaseEffect::ClipPtr BaseEffect::createExplosion(int posX, int posY, const std::string& assetId, float rad) {
  // The point comes from the model cell: off the board there is none to
  // take it from, so nothing is shown there.
  game::GameCell* cell = cellAt(posX, posY);
  if (!cell) return nullptr;
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return nullptr;
  const foundation::geom::Point at =
      _grid ? _grid->getPoint2(cell) : cellCentre(posX, posY);
  clip->x(at.x);
  clip->y(at.y);
  clip->rotation(rad);
  place(_stoneEffects, cell, clip, isEffectMoveable(), -1, isEffectRemove());
  return clip;
}

float BaseEffect::createExplosionDuration(const std::string& assetId) {
  ClipPtr clip = layers::takeEffectClip(assetId, false);
  if (!clip) return 0;
  const float time = clip->totalTime();
  clip->clean();
  return time;
}

void BaseEffect::playSound(const std::string& id) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(id);
}

}  // namespace vantrel::graphics::effects
