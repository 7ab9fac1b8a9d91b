#include "vantrel/game/timeline/actions/CombinationsCleanAction.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "foundation/memory/Recycler.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

namespace {
// The stone's shared owner. Its object base is part of the stone itself,
// so the cast needs no check (the re-checks take one per stone).
std::shared_ptr<GameStone> owner(GameStone& stone) {
  return std::static_pointer_cast<GameStone>(stone.shared_from_this());
}

void hold(GameStone* stone, CombinationsCleanAction::StoneList& list) {
  if (stone) list.push_back(owner(*stone));
}

// Some stone of the match is locked or gone: another match took it. A match
// whole still stands nearly always, and is not tested before its search.
// Shared by every re-check; used only inside one execute at a time. Room
// for a whole board's stones, and for the matches of one re-check.
CombinationsCleanAction::StoneList& recheckStones() {
  static CombinationsCleanAction::StoneList stones;
  return stones;
}
CombinationsCleanAction::CombinationList& recheckFound() {
  static CombinationsCleanAction::CombinationList found;
  return found;
}
constexpr std::size_t BOARD_STONES = 81;

bool broken(const GameStone& centre, const std::vector<GameStone*>* list) {
  if (centre.lockCombination || centre.isDestroyed()) return true;
  if (list)
    for (const GameStone* stone : *list)
      if (stone && (stone->lockCombination || stone->isDestroyed())) return true;
  return false;
}
}  // namespace

CombinationsCleanAction::CombinationsCleanAction(CombinationList combinations)
    : _combinations(std::move(combinations)), _holdStones(SpareStones::take()) {
  // One block for all of them when the spare is short.
  std::size_t count = 0;
  for (const auto& combination : _combinations) {
    const auto* stones = combination->stones();
    count += 1 + (stones ? stones->size() : 0);
  }
  if (_holdStones.capacity() < count) _holdStones.reserve(std::max(count, HOLD_ROOM));
  for (const auto& combination : _combinations) {
    hold(combination->stone(), _holdStones);
    if (const auto* stones = combination->stones()) {
      for (GameStone* stone : *stones) hold(stone, _holdStones);
    }
  }
}

void CombinationsCleanAction::keepSpares(std::size_t count) {
  const auto keep = [count]<class Spares, class List>(Spares, List list, std::size_t room) {
    while (Spares::spares() < count) {
      const std::size_t before = Spares::spares();
      list.reserve(room);
      Spares::give(list);
      if (Spares::spares() == before) break;
    }
  };
  keep(SpareStones{}, StoneList{}, HOLD_ROOM);
  keep(SpareCombinations{}, CombinationList{}, COMBINATIONS_ROOM);
  if (recheckStones().capacity() < BOARD_STONES) recheckStones().reserve(BOARD_STONES);
  if (recheckFound().capacity() < COMBINATIONS_ROOM) recheckFound().reserve(COMBINATIONS_ROOM);
}

CombinationsCleanAction::~CombinationsCleanAction() {
  SpareStones::give(_holdStones);
  SpareCombinations::give(_combinations);
}

void CombinationsCleanAction::execute() {
  if (!factory || !factory->field || !factory->timeline) return;
  // It writes only the stones of the matches it finds again (their
  // explosion locks them as it is filed, and names them).
  NamedPlacesRun run(factory->fallController);
  GameField& field = *factory->field;
  // The board's own finder, which its searches use.
  CombinationFinder* finder =
      factory->combinationFinder && factory->combinationFinder->field() == &field ? factory->combinationFinder : nullptr;
  StoneList& stones = recheckStones();
  CombinationList& found = recheckFound();
  for (const auto& combination : _combinations) {
    GameStone* centre = combination->stone();
    if (!centre || centre->isMoving || centre->lastStepMove) continue;
    const auto* list = combination->stones();
    // The finder passes over locked stones: when all are, it is asked about
    // none, the same search without the list. A long list would take its
    // whole-board read.
    bool open = !centre->lockCombination && !centre->isDestroyed();
    if (list && !open) {
      if (list->size() + 1 >= CombinationFinder::WHOLE_AREA_FROM) {
        open = true;
      } else {
        for (GameStone* stone : *list) {
          if (stone && !stone->lockCombination && !stone->isDestroyed()) {
            open = true;
            break;
          }
        }
      }
    }
    const auto gather = [&](StoneList& into) {
      if (!centre->isDestroyed()) into.push_back(owner(*centre));
      if (list)
        for (GameStone* stone : *list)
          if (stone && !stone->isDestroyed()) into.push_back(owner(*stone));
    };
    stones.clear();
    if (open) gather(stones);
    // Most re-checks that find nothing come after an overlapping match went
    // off first: what is left of the line has not two of its kind beside any
    // stone the finder would search from (it skips the locked ones).
    bool none = !open;
    if (open && finder && broken(*centre, list) && stones.size() < CombinationFinder::WHOLE_AREA_FROM) {
      none = true;
      const FieldTable* table = field.table();
      const bool lines = controllers::CombinationsCleanController::wantsLines(finder);
      for (const auto& stone : stones) {
        if (!stone->lockCombination && controllers::CombinationsCleanController::mayMatch(table, *stone, lines)) {
          none = false;
          break;
        }
      }
    }
#ifdef M3_CLEAN_RECHECK_CHECK
    if (none) {
      StoneList all;
      CombinationList again;
      gather(all);
      field.findCombinations(all, false, true, again);
      if (!again.empty()) {
        std::fprintf(stderr, open ? "line re-check: a match around stones taken as unable to match\n"
                                  : "line re-check: a match among locked stones\n");
        std::abort();
      }
    }
#endif
    // A search over no stones only starts the finder's reuse of its earlier
    // results over; so does one whose every stone the finder turns away.
    if (none && finder) {
      finder->recycleCombinations();
      continue;
    }
    found.clear();
    field.findCombinations(stones, false, true, found);
    if (!found.empty()) {
      // The action takes the list; a spare one stays for the next re-check.
      ExplodeCombinationsAction::CombinationList taken = ExplodeCombinationsAction::SpareLists::take();
      taken.swap(found);
      auto explode = foundation::memory::makeRecycled<ExplodeCombinationsAction>(std::move(taken), false);
      explode->lockStones();
      factory->timeline->addAction(explode, 0);
    }
    found.clear();
  }
  stones.clear();
}

}  // namespace vantrel::game::timeline::actions
