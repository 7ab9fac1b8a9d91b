/*
 * Creates one checker per goal type through the injector and hands them out as a map keyed by the
 * type each checker reports. `_inject` has to be set before `init`, and `init` has to run before
 * `createCheckersMap` has anything to give. The static type list stands apart from the checkers,
 * so `goalTypes` and `knows` work without an instance or an injector. A new goal type therefore
 * needs an entry both in `init` and in `goalTypes`.
 */
#include "vantrel/game/requirements/RequirementCheckers.h"

#include <algorithm>

#include "foundation/errors/IllegalOperationError.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/BlockerChecker.h"
#include "vantrel/game/requirements/checkers/BonusBonusChecker.h"
#include "vantrel/game/requirements/checkers/BonusChecker.h"
#include "vantrel/game/requirements/checkers/BossAIChecker.h"
#include "vantrel/game/requirements/checkers/BossChecker.h"
#include "vantrel/game/requirements/checkers/CellColorChecker.h"
#include "vantrel/game/requirements/checkers/ColumnChecker.h"
#include "vantrel/game/requirements/checkers/FishChecker.h"
#include "vantrel/game/requirements/checkers/FlowerChecker.h"
#include "vantrel/game/requirements/checkers/IceChecker.h"
#include "vantrel/game/requirements/checkers/InkElementChecker.h"
#include "vantrel/game/requirements/checkers/MarkChecker.h"
#include "vantrel/game/requirements/checkers/MilkChecker.h"
#include "vantrel/game/requirements/checkers/MotionAreaChecker.h"
#include "vantrel/game/requirements/checkers/MotionInPortalChecker.h"
#include "vantrel/game/requirements/checkers/MotionSubChecker.h"
#include "vantrel/game/requirements/checkers/MoveChecker.h"
#include "vantrel/game/requirements/checkers/PosterChecker.h"
#include "vantrel/game/requirements/checkers/PuddleChecker.h"
#include "vantrel/game/requirements/checkers/RuneAreaChecker.h"
#include "vantrel/game/requirements/checkers/RuneChecker.h"
#include "vantrel/game/requirements/checkers/ScoreChecker.h"
#include "vantrel/game/requirements/checkers/StoneChecker.h"
#include "vantrel/game/requirements/checkers/WaterChecker.h"

namespace vantrel::game::requirements {

RequirementCheckers::RequirementCheckers() = default;
RequirementCheckers::~RequirementCheckers() = default;

namespace {

template <class T>
std::shared_ptr<IRequirementChecker> create(inject::Injector& injector) {
  // Going through the injector instead of `make_shared` lets a checker have injected members of
  // its own; T needs no mapping there.
  return injector.instantiateUnmapped<T>();
}

}  // namespace

void RequirementCheckers::init() {
  // Stops here with a clear error, because the next line dereferences the pointer.
  if (_inject == nullptr) throw foundation::errors::IllegalOperationError("RequirementCheckers: no injector");
  inject::Injector& in = *_inject;
  // Assigns the whole list at once, so calling `init` again replaces the checkers instead of
  // adding a second set. If creating one of them throws, the old list stays.
  _default = {
      create<checkers::PosterChecker>(in),
      create<checkers::MoveChecker>(in),
      create<checkers::IceChecker>(in),
      create<checkers::ScoreChecker>(in),
      create<checkers::RuneChecker>(in),
      create<checkers::RuneAreaChecker>(in),
      create<checkers::MarkChecker>(in),
      create<checkers::WaterChecker>(in),
      create<checkers::StoneChecker>(in),
      create<checkers::BonusChecker>(in),
      create<checkers::FlowerChecker>(in),
      create<checkers::ColumnChecker>(in),
      create<checkers::BonusBonusChecker>(in),
      create<checkers::MilkChecker>(in),
      create<checkers::FishChecker>(in),
      create<checkers::BlockerChecker>(in),
      create<checkers::BossChecker>(in),
      create<checkers::BossAIChecker>(in),
      create<checkers::CellColorChecker>(in),
      create<checkers::PuddleChecker>(in),
      create<checkers::InkElementChecker>(in),
      create<checkers::MotionSubChecker>(in),
      create<checkers::MotionInPortalChecker>(in),
      create<checkers::MotionAreaChecker>(in),
  };
}

// Built and sorted on the first call, then shared by later ones; the language makes that first
// call safe to race from several threads. The views do not own their text, so they rely on the
// `RequirementTypes` constants staying alive.
const std::vector<std::string_view>& RequirementCheckers::goalTypes() {
  static const std::vector<std::string_view> types = [] {
    std::vector<std::string_view> list{
        RequirementTypes::POSTER,      RequirementTypes::MOVES,       RequirementTypes::ICE,
        RequirementTypes::SCORES,      RequirementTypes::RUNE,        RequirementTypes::RUNE_AREA,
        RequirementTypes::MARK,        RequirementTypes::WATER,       RequirementTypes::STONE,
        RequirementTypes::BONUS,       RequirementTypes::FLOWER,      RequirementTypes::COLUMN,
        RequirementTypes::BONUS_BONUS, RequirementTypes::MILK,        RequirementTypes::FISH,
        RequirementTypes::BLOCKER,     RequirementTypes::BOSS_FIGHT,  RequirementTypes::BOSS_AI,
        RequirementTypes::CELL_COLOR,  RequirementTypes::PUDDLE,      RequirementTypes::INK_ELEMENT,
        RequirementTypes::MOTION_BY_TYPE, RequirementTypes::MOTION_IN_PORTAL, RequirementTypes::MOTION_AREA};
    // `knows` does a binary search, which gives right answers only on a sorted list. Sorting here
    // lets the entries above stand in any order.
    std::sort(list.begin(), list.end());
    return list;
  }();
  return types;
}

// Says only whether the type is listed, not whether a checker for it has been created. The match
// is exact, including case, and takes about five comparisons for the 24 types.
bool RequirementCheckers::knows(std::string_view type) {
  const auto& types = goalTypes();
  return std::binary_search(types.begin(), types.end(), type);
}

RequirementCheckers::CheckersMap RequirementCheckers::createCheckersMap() {
  CheckersMap map;
  // If two checkers report the same type, the later one in `_default` replaces the earlier. Each
  // call builds a new map, but the checkers in it are the same objects, which works because they
  // keep no progress of their own.
  for (const auto& checker : _default) map[checker->requirementType()] = checker;
  return map;
}

// The names in the JSON text have to agree with those given to `field` and `method` below. They
// are plain strings, so the compiler does not catch a member renamed in one place only.
INJECT_CLASS(RequirementCheckers, "com.tramlo.vantrel.game.requirements.RequirementCheckers", nullptr,
             R"({"vars":[{"name":"_inject","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"}],)"
             R"("methods":[{"name":"init","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_inject", &RequirementCheckers::_inject)
    .method("init", &RequirementCheckers::init);

}  // namespace vantrel::game::requirements
