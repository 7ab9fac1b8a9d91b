#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"

#include <string>

#include "animation/fast/FastArmature.h"
#include "display/game/Delayed.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers::conveyor {

namespace {
const char* const kBoneNames[] = {"", "1", "2", "3", "4", "5", "6", "7", "8"};

// One run of the clip's animation from its start (the data's own play
// count): the belt moves one cell per run, and the clip stays on the board.
void runOnce(pools::EffectAnimation* clip) {
  if (pools::ArmaturePoolObject* holder = clip ? clip->armature() : nullptr)
    holder->play(holder->defaultAnimation, false);
}
}  // namespace

ConveyorTile::ConveyorTile(std::string effectName, bool layerTop)
    : _effectName(std::move(effectName)), _layerTop(layerTop) {}

ConveyorTile::~ConveyorTile() { ConveyorTile::clean(); }

void ConveyorTile::build() {
  _item = takeEffectClip(_effectName, true);
  if (_item) addChild(_item);
  addLamps();
}

float ConveyorTile::totalTime() const { return _item ? _item->totalTime() : 0; }

void ConveyorTile::play(bool lamps) {
  runOnce(_item.get());
  if (lamps) animateLamps();
}

void ConveyorTile::stop() {
  if (_item) _item->stop();
}

void ConveyorTile::clean() {
  game::Delayed::killCallsTo1(foundation::Callback<void(int)>(this, &ConveyorTile::playLamp));
  removeLamps();
  if (_item) _item->clean();
  _item.reset();
}

void ConveyorTile::addLamps() {
  _lamps.clear();
  rig::fast::FastArmature* skeleton = fastArmatureOf(_item.get());
  if (!skeleton) return;
  for (int i = LAMPS_START; i <= LAMPS_COUNT; ++i) {
    if (!skeleton->getBone(kBoneNames[i])) continue;
    ClipPtr lamp = takeEffectClip(CONVEYOR_LIGHT, true);
    if (!lamp) continue;
    lamp->stop();
    Utils::replaceFastSlotDisplayObject(skeleton, kBoneNames[i], lamp, true);
    _lamps.push_back(std::move(lamp));
  }
}

void ConveyorTile::removeLamps() {
  if (rig::fast::FastArmature* skeleton = fastArmatureOf(_item.get()))
    for (int i = LAMPS_START; i <= LAMPS_COUNT; ++i)
      if (skeleton->getBone(kBoneNames[i])) Utils::replaceFastSlotDisplayObject(skeleton, kBoneNames[i], nullptr);
  for (const ClipPtr& lamp : _lamps) lamp->clean();
  _lamps.clear();
}

void ConveyorTile::animateLamps() {
  // Straight tiles light their lamps in pairs, turning tiles one by one.
  int a = 0;
  const foundation::Callback<void(int)> start(this, &ConveyorTile::playLamp);
  for (int k = 0; k < static_cast<int>(_lamps.size()); ++k) {
    if (a == 0)
      playLamp(k);
    else
      game::Delayed::call1<int>(static_cast<float>(a) * LAMPS_DELAY, start, k);
    a += (k % 2 == 1 || _layerTop) ? 1 : 0;
  }
}

void ConveyorTile::playLamp(int index) {
  if (index >= 0 && index < static_cast<int>(_lamps.size())) runOnce(_lamps[static_cast<std::size_t>(index)].get());
}

}  // namespace vantrel::graphics::layers::conveyor
