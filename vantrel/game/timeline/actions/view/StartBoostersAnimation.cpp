/*
 * Plays the start boosters' entrance in three timeline steps that share one data object. The first
 * builds the clip, hangs a hidden effect on a bone for each list of explosions and files the
 * second, which reveals the effects and files the third. The third files the in and out animations
 * of each booster at the release action's times, and writes each bone's place into the explosions.
 * The closing animation then clears what is left. List i, effect i and the bone named i + 1 belong
 * together throughout, so the lists must keep their order.
 */
#include "vantrel/game/timeline/actions/view/StartBoostersAnimation.h"

#include <algorithm>
#include <random>
#include <utility>

#include "animation/fast/FastArmature.h"
#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/Value.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/wrapperAnimators/StartBoosterAnimationWrapper.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::game::timeline::actions::view {

namespace {

using Release = StartBoostersReleaseAction;

// Turns a count into an index for the three-entry animation and time tables: 1 gives 0, 3 gives 2.
// Counts outside the range take the nearest entry, so 0 gives 0 and 5 gives 2.
std::size_t kindIndex(std::size_t kinds) { return std::clamp<std::size_t>(kinds, 1, 3) - 1; }

// One of the clip's timed animations, filed on the timeline so that it keeps
// step with the model's release of the same booster, and goes with the
// level when it is left first.
class ClipCallAction : public BaseActionView {
 public:
  using Call = std::function<void(StartBoostersAnimationStep3Action&)>;
  ClipCallAction(StartBoostersAnimationDataPtr data, Call call) : _data(std::move(data)), _call(std::move(call)) {}
  void execute() override {
    if (!_call) return;
    // A short-lived step around the shared data. It is never filed on the timeline itself, so it
    // is lent this action's factory by hand.
    StartBoostersAnimationStep3Action step(_data);
    step.factory = factory;
    _call(step);
  }

 private:
  StartBoostersAnimationDataPtr _data;
  Call _call;
};

// Without a factory or timeline the call is dropped, not run at once.
void file(ActionsFactory* factory, const StartBoostersAnimationDataPtr& data, ClipCallAction::Call call, float delay) {
  if (factory && factory->timeline)
    factory->timeline->addAction(std::make_shared<ClipCallAction>(data, std::move(call)), delay);
}

// The bones are named from one: index 0 is bone "1".
std::string boneOf(std::size_t index) { return std::to_string(index + 1); }

}  // namespace

StartBoostersAnimationData::StartBoostersAnimationData() = default;

StartBoostersAnimationData::~StartBoostersAnimationData() {
  // Only what is still shown; the explosions belong to the model.
  clearShown();
}

// May be called more than once: it leaves the lists empty and the clip null, so the destructor
// finds nothing to do after the closing animation has already cleared up.
void StartBoostersAnimationData::clearShown() {
  rig::fast::FastArmature* armature = clip ? clip->armature() : nullptr;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // Moved out before cleaning, so the list no longer holds an effect that has been given up.
    EffectPtr effect = std::move(effects[i]);
    if (!effect) continue;
    if (armature) graphics::Utils::replaceFastSlotDisplayObject(armature, boneOf(i), nullptr);
    effect->clean();
  }
  effects.clear();
  // With a wrapper, the wrapper is what sits in the layer, so it is removed and disposed; the clip
  // is detached directly only when it was never wrapped.
  if (clipWrapper) {
    clipWrapper->removeFromParent(false);
    clipWrapper->dispose();
  } else if (clip) {
    clip->removeFromParent(true);
  }
  clipWrapper.reset();
  clip.reset();
}

// One watcher for the whole process, shared by all data objects; it is empty until someone assigns
// it.
std::function<void(const std::string&)>& StartBoostersAnimationData::onPlay() {
  static std::function<void(const std::string&)> watcher;
  return watcher;
}

void StartBoostersAnimationData::play(const std::string& name) {
  if (clip) clip->gotoAndPlay(name, 1);
  // Told even when there is no clip, so the sequence of names can be followed without any
  // graphics.
  if (onPlay()) onPlay()(name);
}

StartBoostersAnimationStep1Action::StartBoostersAnimationStep1Action(StartBoostersAnimationData::ExplosionLists explosions)
    : _data(std::make_shared<StartBoostersAnimationData>()) {
  _data->explosions = std::move(explosions);
}

void StartBoostersAnimationStep1Action::execute() {
  // With nothing to show, no later step is filed either, and the whole chain ends here.
  if (!factory || !factory->timeline || _data->explosions.empty()) return;
  app::M3ApplicationLayers* layers = app::M3ApplicationLayers::getInstance();
  _data->conteiner = layers ? layers->accrualEffectsLayer.get() : nullptr;
  auto library = loader::AssetManager::getByName("COMMON");
  _data->clip = library ? library->createRigAnimationClip("BoostersStart") : nullptr;
  if (_data->clip) {
    // A picture only: touches go through to the board.
    _data->clip->touchable = false;
    _data->clipWrapper = std::make_shared<graphics::wrapperAnimators::StartBoosterAnimationWrapper>(_data->clip);
    _data->clipWrapper->touchable = false;
    if (_data->conteiner) _data->conteiner->addChild(_data->clipWrapper);
    _data->clipWrapper->resizeHandler(nullptr);
  }
  // Every graphic part may be missing by now; the steps are still filed, so the timing does not
  // depend on the clip having loaded.
  _data->play(START);
  rig::fast::FastArmature* armature = _data->clip ? _data->clip->armature() : nullptr;
  for (std::size_t i = 0; i < _data->explosions.size(); ++i) {
    const std::string id = getAssetId(_data->explosions[i]);
    // An id the pools do not know would throw; the booster then flies bare.
    StartBoostersAnimationData::EffectPtr effect =
        graphics::pools::ArmaturePool::exists(id) ? graphics::pools::EffectsPool::getFromPool(id, true) : nullptr;
    // A null is stored too. Skipping it would shift later effects onto the wrong bones: if list 0
    // has none, list 1's effect must still be effects[1] on bone "2".
    _data->effects.push_back(effect);
    if (!effect) continue;
    if (armature) graphics::Utils::replaceFastSlotDisplayObject(armature, boneOf(i), effect, true);
    // Hidden while the start animation runs; step 2 sets it back to 1.
    effect->alpha(0);
  }
  factory->timeline->addAction(std::make_shared<StartBoostersAnimationStep2Action>(_data, _data->effects),
                               Release::START_TIME);
  playSound("start_boosters");
}

// The first explosion with a recognised start effect decides for the whole list; "red" is the
// fallback. For a square it also draws a colour and stores it in the shared data, where
// createBoneData reads it later, so this must run before step 3.
std::string StartBoostersAnimationStep1Action::getAssetId(const std::vector<std::shared_ptr<Explosion>>& list) {
  for (const auto& explosion : list) {
    if (!explosion) continue;
    if (explosion->startEffect == StartEffect::SQUARE_START_BOOSTER) {
      // Only what is drawn: the level's own generator must not move.
      static std::mt19937 colours{std::random_device{}()};
      _data->assetType = StoneType::getRandomRegular(std::uniform_real_distribution<double>(0, 1)(colours));
      // A colour named "blue" would give "blue_effect_square".
      return std::string(_data->assetType->name()) + "_effect_square";
    }
    if (explosion->startEffect == StartEffect::SPAWN_START_BOOSTER && explosion->spawnStone())
      return std::string(explosion->spawnStone()->stoneType()->name());
  }
  return "red";
}

StartBoostersAnimationStep2Action::StartBoostersAnimationStep2Action(
    StartBoostersAnimationDataPtr data, std::vector<StartBoostersAnimationData::EffectPtr> effects)
    : _data(std::move(data)), _effects(std::move(effects)) {}

void StartBoostersAnimationStep2Action::execute() {
  if (!factory || !factory->timeline || !_data) return;
  for (const auto& effect : _effects)
    if (effect) effect->alpha(1);
  // The animation and the wait before step 3 come from the same index, so they stay matched.
  const std::size_t show = kindIndex(_data->kinds());
  _data->play(SHOW[show]);
  factory->timeline->addAction(std::make_shared<StartBoostersAnimationStep3Action>(_data), Release::SHOW_TIMES[show]);
}

StartBoostersAnimationStep3Action::StartBoostersAnimationStep3Action(StartBoostersAnimationDataPtr data)
    : _data(std::move(data)) {}

void StartBoostersAnimationStep3Action::execute() {
  if (!factory || !factory->timeline || !_data) return;
  const std::size_t kinds = _data->kinds();
  // explosions[i] below relies on kinds() being no larger than the number of lists.
  for (std::size_t i = 0; i < kinds; ++i) {
    // Booster i starts after i full in-and-out cycles: i = 2 starts at twice their sum. Booster 0
    // would start at 0, so it is played directly instead of being filed.
    const float cycle = (Release::CYCLE_IN + Release::CYCLE_OUT) * static_cast<float>(i);
    if (i == 0)
      cycleInAnimation(0);
    else
      file(factory, _data, [i](StartBoostersAnimationStep3Action& step) { step.cycleInAnimation(i); }, cycle);
    file(factory, _data, [i](StartBoostersAnimationStep3Action& step) { step.cycleOutAnimation(i); },
         Release::releaseTime(i));
    // Taken now: the effects fly from where the bone stands as it lets go.
    const StartBoosterBoneData bone = createBoneData(boneOf(i));
    for (const auto& explosion : _data->explosions[i]) {
      if (!explosion) continue;
      // An existing map keeps its other entries and gains these; data of any other kind is
      // replaced by a new map.
      foundation::Value data = explosion->data().isMap() ? explosion->data() : foundation::Value::map();
      data.set("x", bone.point.x);
      data.set("y", bone.point.y);
      data.set("scale", bone.scale);
      // Set only when a square booster drew a colour in step 1.
      if (bone.assetType) data.set("stoneType", std::string(bone.assetType->name()));
      explosion->data(std::move(data));
    }
  }
  if (factory->character) factory->character->characterIn();
  file(factory, _data, [](StartBoostersAnimationStep3Action& step) { step.endAnimation(); }, Release::endTime(kinds));
}

// The index is not needed: the animation is chosen by how many kinds there are, not by which one
// is coming in.
void StartBoostersAnimationStep3Action::cycleInAnimation(std::size_t) {
  _data->play(CYCLE_IN[kindIndex(_data->kinds())]);
}

void StartBoostersAnimationStep3Action::cycleOutAnimation(std::size_t index) {
  _data->play(CYCLE_OUT[kindIndex(_data->kinds())]);
  // A booster that flew bare, or whose effect has already gone, still plays its animation but has
  // nothing to clean.
  if (index >= _data->effects.size() || !_data->effects[index]) return;
  // The slot lets go first, so it never shows a clip the pool hands out again.
  if (_data->clip && _data->clip->armature())
    graphics::Utils::replaceFastSlotDisplayObject(_data->clip->armature(), boneOf(index), nullptr);
  // The entry is nulled as the effect is cleaned, so clearShown will not clean it a second time.
  std::exchange(_data->effects[index], nullptr)->clean();
}

void StartBoostersAnimationStep3Action::endAnimation() {
  _data->play(END);
  // The clip's own "end" length only decides when it goes; nothing waits for
  // it, so it stays off the timeline, where it would hold the cycle open.
  const float length = _data->clip ? _data->clip->totalTime() : 0.f;
  // The lambda holds the shared data, so the clip survives until this call even though the step
  // that booked it may be gone. Without a clip the wait is 0.
  game::Delayed::call0(length, game::Delayed::Callback0::lambda(
                                   [data = _data] { StartBoostersAnimationStep3Action(data).clearAnimation(); }));
}

void StartBoostersAnimationStep3Action::clearAnimation() { _data->clearShown(); }

// Without a clip or armature only the colour is filled in, and the position and scale keep their
// defaults. Otherwise the slot's position is turned from the clip's own space into global
// coordinates, as the explosions are not drawn inside the clip.
StartBoosterBoneData StartBoostersAnimationStep3Action::createBoneData(const std::string& boneName) const {
  StartBoosterBoneData bone;
  bone.assetType = _data->assetType;
  if (!_data->clip || !_data->clip->armature()) return bone;
  bone.point = _data->clip->localToGlobal(graphics::Utils::getFastSlotPosition(_data->clip->armature(), boneName));
  bone.scale = graphics::Utils::getFastSlotScale(_data->clip->armature(), boneName);
  return bone;
}

}  // namespace vantrel::game::timeline::actions::view
