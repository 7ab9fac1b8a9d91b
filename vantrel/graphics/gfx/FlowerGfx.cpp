/*
 * Keeps one pooled armature per petal in the numbered slots of the main armature and drives their
 * animations. setColors creates the petals on its first call with colours and marks them for
 * removal on later calls, beginCreate puts them into the slots, and explode takes the marked ones
 * off in steps chained through Delayed. A petal leaves _animations as soon as its removal starts
 * but stays in _held until removeComplete returns it, so _held decides what must still go back.
 * The delayed calls are bound to this, so they are killed before the object goes.
 */
#include "vantrel/graphics/gfx/FlowerGfx.h"

#include <algorithm>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

using vantrel::game::Delayed;
using Call0 = foundation::Callback<void()>;

namespace {
// Slots count from 1 while petals count from 0: petal 0 sits in slot "1".
std::string slotOf(int index) { return std::to_string(index + 1); }
}  // namespace

FlowerGfx::FlowerGfx() = default;

FlowerGfx::~FlowerGfx() { killPendingCalls(); }

const std::string& FlowerGfx::defaultLayer() const {
  static const std::string layer("layer_field_stone_flower");
  return layer;
}

// A null colour falls back to RANDOM. The id names both the armature and its idle animation, and
// one-shots add a suffix: a colour named "red" gives "red_color_flower" and
// "red_color_flower_create".
std::string FlowerGfx::petalId(const game::StoneType* colour) {
  return std::string(colour ? colour->name() : game::StoneType::RANDOM->name()) + PETAL_SUFFIX;
}

rig::core::BaseArmature* FlowerGfx::armature() const {
  return _armatureObj && _armatureObj->armature() ? _armatureObj->armature().get() : nullptr;
}

// An index outside the list gives null, which petalId turns into the RANDOM petal.
const game::StoneType* FlowerGfx::colourOf(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _colors.size() ? _colors[index] : nullptr;
}

void FlowerGfx::setEffect(const std::string& effectName) {
  ArmatureGfx::setEffect(effectName);
  _effectName = effectName;
}

void FlowerGfx::setColors(std::shared_ptr<game::stonesComponents::FlowerColorsData> colors, RemovedColors removed) {
  _flowerColors = std::move(colors);
  _removedColors = std::move(removed);
  // The colour list is taken once, from the first non-null data. Later data is only kept for
  // clone, and the petals keep their colours.
  if (!_colorsTaken) {
    if (!_flowerColors) return;
    _colorsTaken = true;
    _colors = _flowerColors->stoneTypes;
    for (std::size_t i = 0; i < _colors.size(); ++i) {
      const int index = static_cast<int>(i);
      // Petals already gone at this point are not created, so _animations can have gaps; its key
      // stays the place in the colour list.
      if (_removedColors && _removedColors->contains(index)) continue;
      const std::string id = petalId(_colors[i]);
      Petal petal;
      try {
        petal = createArmature(id, id + "_create", false);
      } catch (const foundation::errors::Error& error) {
        // A colour the pack has no petal for: the flower goes on without it.
        Cc::errorch("FlowerGfx", error.what());
      }
      if (!petal) continue;
      petal->visible(false);
      _animations[index] = petal;
      _held.push_back(petal);
    }
    return;
  }
  if (!_removedColors) return;
  for (const auto& entry : _animations) {
    const auto& index = entry.first;
    const auto& petal = entry.second;
    if (!_removedColors->contains(index)) continue;
    // Repeated calls can name the same index again. A petal must be queued only once, as explode
    // handles one entry per step.
    const bool waiting =
        std::any_of(_removed.begin(), _removed.end(), [&](const Waiting& w) { return w.petal == petal; });
    if (!waiting) _removed.push_back({petal, colourOf(index)});
  }
}

void FlowerGfx::beginCreate() {
  setGfx(mainId(), false);
  ArmatureGfx::beginCreate();
  for (const auto& [index, petal] : _animations) {
    petal->visible(false);
    const std::string slot = slotOf(index);
    _layers[petal.get()] = slot;
    if (!armature()) continue;
    _placeholdersOf = _armatureObj.get();
    auto old = Utils::replaceFastSlotDisplayObject(armature(), slot, petal, false);
    // Only the first object found in a slot is kept, since a later swap could hand back a petal
    // instead of the main armature's own placeholder.
    if (old && !_placeholders.count(slot)) _placeholders[slot] = old;
  }
}

void FlowerGfx::destroyArmature(const ObjectPtr& armatureObj) {
  // removeComplete sends petals through here too, so the pointer test picks out the one armature
  // whose slots were swapped.
  if (armatureObj && armatureObj.get() == _placeholdersOf) {
    if (armatureObj->armature())
      for (const auto& [slot, placeholder] : _placeholders)
        Utils::replaceFastSlotDisplayObject(armatureObj->armature().get(), slot, placeholder, false);
    _placeholders.clear();
    _placeholdersOf = nullptr;
  }
  ArmatureGfx::destroyArmature(armatureObj);
}

float FlowerGfx::playFlower(const Petal& petal, const game::StoneType* colour, const std::string& suffix) {
  if (!petal) return 0;
  petal->visible(true);
  return petal->play(petalId(colour) + "_" + suffix, false);
}

double FlowerGfx::playAnimation(const PlayAnimationData& data) {
  for (const auto& [index, petal] : _animations) {
    // Only the create animation honours the delay; any other one starts at once.
    if (data.animId == CREATE)
      Delayed::call2<Petal, const game::StoneType*>(
          data.delay, foundation::Callback<void(Petal, const game::StoneType*)>(this, &FlowerGfx::playAnimDelayedComplete),
          petal, colourOf(index));
    else
      playFlower(petal, colourOf(index), data.animId);
  }
  return 0;
}

void FlowerGfx::playAnimDelayedComplete(Petal petal, const game::StoneType* colour) {
  const float d = playFlower(petal, colour, CREATE);
  // The length playFlower returned times the next call, so the idle loop starts when the create
  // one-shot ends.
  Delayed::call2<const game::StoneType*, Petal>(
      d, foundation::Callback<void(const game::StoneType*, Petal)>(this, &FlowerGfx::createComplete), colour,
      std::move(petal));
}

void FlowerGfx::createComplete(const game::StoneType* colour, Petal petal) {
  if (petal) petal->play(petalId(colour), true);
}

void FlowerGfx::playIdle() {
  for (const auto& [index, petal] : _animations) petal->play(petalId(colourOf(index)), true);
}

double FlowerGfx::playEffect() {
  if (_animations.empty()) return 0;
  // With 5 petals a fraction of 0.5 gives 2.5, cut to 2, the third petal in index order. The clamp
  // below covers a fraction of 1.
  std::size_t pick = static_cast<std::size_t>(vantrel::misc::GlobalRandom::fraction() * _animations.size());
  if (pick >= _animations.size()) pick = _animations.size() - 1;
  auto it = std::next(_animations.begin(), static_cast<std::ptrdiff_t>(pick));
  playFlower(it->second, colourOf(it->first), ACTIVE);
  return 0;
}

void FlowerGfx::setFlyEffects(const std::vector<std::shared_ptr<FlyToPanelData>>& effects) {
  ArmatureGfx::setFlyEffects(effects);
  // One flower goal among the effects is enough. explode then returns petals at once instead of
  // playing their destroy animation.
  _flowerFly = std::any_of(effects.begin(), effects.end(), [](const std::shared_ptr<FlyToPanelData>& data) {
    return data && data->requirement && data->requirementType == FLOWER_GOAL;
  });
}

void FlowerGfx::explode() {
  float delay = 0;
  // Takes off one petal per call. The loop moves on only past entries no longer shown; after an
  // erase it is left by return or break, because the iterator is then invalid.
  for (auto it = _removed.begin(); it != _removed.end(); ++it) {
    auto shown = std::find_if(_animations.begin(), _animations.end(),
                              [&](const auto& entry) { return entry.second == it->petal; });
    if (shown == _animations.end()) continue;
    const int index = shown->first;
    // Copied before the erase, which would destroy the entry.
    const Waiting gone = *it;
    _removed.erase(it);
    _animations.erase(shown);
    if (_flowerFly) {
      removeComplete(gone.petal);
    } else {
      delay = playFlower(gone.petal, gone.colour, DESTROY);
      Delayed::call1<Petal>(delay, foundation::Callback<void(Petal)>(this, &FlowerGfx::removeComplete), gone.petal);
    }
    // The postfix grows in removal order: petal 0 and then petal 2 give "_0_2", which
    // flowerAnimationState appends to mainId.
    _postfix += "_" + std::to_string(index);
    // While more petals wait, the rest react at once and the next step follows after
    // DESTROY_DELAY. After the last one the reaction waits for that petal's destroy animation.
    if (!_removed.empty()) {
      explodeAnimation();
      Delayed::call0(DESTROY_DELAY, Call0(this, &FlowerGfx::explode));
      return;
    }
    break;
  }
  // Calls left from earlier steps would play the reaction twice or put the petals back to idle in
  // the middle of this one.
  Delayed::killCallsTo(Call0(this, &FlowerGfx::explodeAnimation));
  Delayed::killCallsTo(Call0(this, &FlowerGfx::playIdle));
  Delayed::call0(delay, Call0(this, &FlowerGfx::explodeAnimation));
}

void FlowerGfx::explodeAnimation() {
  for (const auto& [index, petal] : _animations) playFlower(petal, colourOf(index), EFFECT);
  flowerAnimationState(_postfix);
  // With no petal left the flower itself is destroyed; otherwise the remaining petals go back to
  // idle.
  Delayed::call0(DESTROY_ANIMATION_DELAY,
                 _animations.empty() ? Call0(this, &FlowerGfx::destroyAnimation) : Call0(this, &FlowerGfx::playIdle));
}

void FlowerGfx::flowerAnimationState(const std::string& postfix, float duration) {
  rig::core::BaseArmature* main = armature();
  const std::string name = mainId() + postfix;
  // A state the armature lacks leaves the current animation running.
  if (!main || !main->animation()->hasAnimation(name)) return;
  main->animation()->gotoAndPlay(name, -1, duration > 0 ? duration : -1);
}

void FlowerGfx::destroyAnimation() {
  rig::core::BaseArmature* main = armature();
  const std::string name = mainId() + EXPLOSION_NAME_POSFIX;
  if (main && main->animation()->hasAnimation(name)) main->animation()->gotoAndPlay(name);
}

float FlowerGfx::destroyPause() const {
  if (_animations.empty()) return LAST_PETAL_PAUSE;
  // Two waiting petals give 0.8 + 2 * 1.1 = 3.0 seconds.
  return PETAL_PAUSE + WAITING_PETAL_PAUSE * static_cast<float>(_removed.size());
}

// The petal is taken by value because destroy passes _held.front(), and the erase below would
// leave a reference to it dangling.
void FlowerGfx::removeComplete(Petal petal) {
  auto held = std::find(_held.begin(), _held.end(), petal);
  // A petal already returned is no longer in _held, so a second call does nothing.
  if (held == _held.end()) return;
  _held.erase(held);
  auto slot = _layers.find(petal.get());
  if (slot != _layers.end()) {
    // The slot is emptied first, so the main armature no longer shows a petal that has gone back.
    if (armature()) Utils::replaceFastSlotDisplayObject(armature(), slot->second, nullptr, false);
    _layers.erase(slot);
  }
  destroyArmature(petal);
}

void FlowerGfx::killPendingCalls() {
  Delayed::killCallsTo1<Petal>(foundation::Callback<void(Petal)>(this, &FlowerGfx::removeComplete));
  Delayed::killCallsTo2<const game::StoneType*, Petal>(
      foundation::Callback<void(const game::StoneType*, Petal)>(this, &FlowerGfx::createComplete));
  Delayed::killCallsTo2<Petal, const game::StoneType*>(
      foundation::Callback<void(Petal, const game::StoneType*)>(this, &FlowerGfx::playAnimDelayedComplete));
  for (auto call : {Call0(this, &FlowerGfx::explodeAnimation), Call0(this, &FlowerGfx::destroyAnimation),
                    Call0(this, &FlowerGfx::explode), Call0(this, &FlowerGfx::playIdle)})
    Delayed::killCallsTo(call);
}

void FlowerGfx::destroy() {
  // Calls die first so that none fires on a returned petal. The base goes last, because
  // removeComplete still needs the main armature to empty its slots.
  killPendingCalls();
  // Every petal goes back, also one whose removal still plays.
  while (!_held.empty()) removeComplete(_held.front());
  _animations.clear();
  _removed.clear();
  ArmatureGfx::destroy();
}

std::shared_ptr<BaseStoneGfx> FlowerGfx::clone() {
  auto copy = std::make_shared<FlowerGfx>();
  // The effect and colours must be set before beginCreate, which builds the main name and fills
  // the slots from them. Petals marked as removed are not created in the copy, even if they still
  // wait here.
  copy->setEffect(_effectName);
  copy->setColors(_flowerColors, _removedColors);
  copy->beginCreate();
  // New petals start hidden, and playing them is what shows them.
  copy->playAnimation(PlayAnimationData(ACTIVE, 0));
  copy->flowerAnimationState(_postfix, CLONE_STATE_TIME);
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace vantrel::graphics::gfx
