/*
 * Plays one belt clip and lights the lamp clips set into its skeleton. build takes the clip and
 * collects the lamps; play restarts the clip and, if asked, the lamps, after which the owner must
 * keep calling advanceLamps until it returns false. _nextLamp equal to the number of lamps means
 * that none is waiting.
 */
#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"

#include <string>

#include "animation/fast/FastArmature.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers::conveyor {

namespace {
// Entry 0 only fills the place, so that index i names bone i.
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

// k is the position in _lamps, not the bone number. Lamp 7 lights after 3 * 0.03 = 0.09 s on a
// straight tile and after 0.21 s on a turning one.
float ConveyorTile::lampDelay(int k) const {
  // Straight tiles light their lamps in pairs, turning tiles one by one.
  return static_cast<float>(_layerTop ? k : k / 2) * LAMPS_DELAY;
}

// The clip comes first, since addLamps looks for bones in its skeleton.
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
  // The lamps go before the clip, because emptying their slots needs the clip's skeleton.
  removeLamps();
  if (_item) _item->clean();
  _item.reset();
}

void ConveyorTile::addLamps() {
  _lamps.clear();
  _nextLamp = 0;
  rig::fast::FastArmature* skeleton = fastArmatureOf(_item.get());
  if (!skeleton) return;
  for (int i = LAMPS_START; i <= LAMPS_COUNT; ++i) {
    // A missing bone or clip is skipped, so _lamps may hold fewer than eight.
    if (!skeleton->getBone(kBoneNames[i])) continue;
    ClipPtr lamp = takeEffectClip(CONVEYOR_LIGHT, true);
    if (!lamp) continue;
    lamp->stop();
    Utils::replaceFastSlotDisplayObject(skeleton, kBoneNames[i], lamp, true);
    _lamps.push_back(std::move(lamp));
  }
  // Nothing to light until the tile runs with its lamps.
  _nextLamp = static_cast<int>(_lamps.size());
}

void ConveyorTile::removeLamps() {
  if (rig::fast::FastArmature* skeleton = fastArmatureOf(_item.get()))
    for (int i = LAMPS_START; i <= LAMPS_COUNT; ++i)
      if (skeleton->getBone(kBoneNames[i])) Utils::replaceFastSlotDisplayObject(skeleton, kBoneNames[i], nullptr);
  for (const ClipPtr& lamp : _lamps) lamp->clean();
  _lamps.clear();
  _nextLamp = 0;
}

void ConveyorTile::animateLamps() {
  _lampsTime = 0;
  _nextLamp = 0;
  // A step of 0 lights at once the lamps without delay: the first pair on a straight tile, one
  // lamp on a turning tile.
  advanceLamps(0);
}

// One long step lights every lamp that is due: 0.07 s after the start, a turning tile has lit
// lamps 0, 1 and 2.
bool ConveyorTile::advanceLamps(float seconds) {
  _lampsTime += seconds;
  while (lampsPending() && lampDelay(_nextLamp) <= _lampsTime + 1e-6f) playLamp(_nextLamp++);
  return lampsPending();
}

void ConveyorTile::playLamp(int index) {
  if (index >= 0 && index < static_cast<int>(_lamps.size())) runOnce(_lamps[static_cast<std::size_t>(index)].get());
}

}  // namespace vantrel::graphics::layers::conveyor
