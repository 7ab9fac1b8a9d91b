// The set-up fills of the explosion's classes, apart from their hot code:
// that is then compiled as it was without them.
#include "vantrel/game/KeptRoom.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stones/EmptyStoneInfo.h"

namespace vantrel::game {

namespace {
// The nodes of a big cascade alive at once, the bonus nodes among them and
// the ones that fly or prepare an effect.
constexpr std::size_t PEAK_NODES = 512;
constexpr std::size_t PEAK_LONG_LISTS = 64;
constexpr std::size_t PEAK_FLYING = 64;
// Stones made during a cascade and held past it by its nodes and actions:
// the bonuses it creates, the chests' drops, the stand-ins and fallen ones.
constexpr std::size_t PEAK_STONES = 512;
// Bombs going off together at a cascade end, each naming all of them.
constexpr std::size_t PEAK_WAITING = 64;
constexpr std::size_t TOGETHER_ROOM = 64;
// The target lists of nested bonus rules alive at once, and the child
// lists of the bonuses a cascade has going.
constexpr std::size_t PEAK_TARGET_LISTS = 16;
constexpr std::size_t PEAK_CHILD_LISTS = 32;
}  // namespace

void Explosion::keepRoom() {
  using keptRoom::keepBlocks;
  using keptRoom::keepLists;
  keepBlocks<Explosion>(PEAK_NODES, nullptr);
  keepBlocks<Score>(PEAK_NODES, 0, nullptr);
  keepBlocks<PrepareEffectData>(PEAK_FLYING, nullptr, 0);
  // A stone made takes its rules' block too: an empty place's for these.
  keepBlocks<GameStone>(PEAK_STONES, StoneType::EMPTY, 0, 0);
  keepBlocks<stones::EmptyStoneInfo>(PEAK_STONES);
  keepLists<ChildLists>(PEAK_NODES, SHORT_CHILDREN);
  keepLists<LongChildLists>(PEAK_LONG_LISTS, LONG_CHILDREN);
  keepLists<ScoreLists>(PEAK_NODES, SCORE_ROOM);
  keepLists<FlyLists>(PEAK_FLYING, FLY_ROOM);
  keepLists<PrepareLists>(PEAK_FLYING, PREPARE_ROOM);
  // A node's together list may be one its holder made, of any room.
  keptRoom::giveListsRoom<TogetherLists>(PEAK_WAITING, TOGETHER_ROOM);
}

void BonusProcessor::keepRoom() {
  using keptRoom::keepLists;
  keepLists<SpareTargets>(PEAK_TARGET_LISTS, TARGETS_ROOM);
  keepLists<foundation::memory::SpareVectors<StonePtr, StoneSet>>(PEAK_TARGET_LISTS, TARGETS_ROOM);
  keepLists<SpareExplosionList::Spares>(PEAK_CHILD_LISTS, TARGETS_ROOM);
}

}  // namespace vantrel::game
