/*
 * Decides whether a level was nearly won and lists what was still to do. initialise() turns the
 * goals into checks, some with a check per goal and others merged into one check per class.
 * isFuuu() then asks the checks for a joint verdict, while fuuuList() collects the remainders of
 * those that are near on their own. The checks keep the field pointer and the shared counter, so
 * the answers follow the live board. The end of the code registers the class, so that it can be
 * built and filled in by name.
 */
#include "vantrel/game/fuuu/FuuuChecker.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/fuuu/FuuuAmber.h"
#include "vantrel/game/fuuu/FuuuBlockerMoved.h"
#include "vantrel/game/fuuu/FuuuBonus.h"
#include "vantrel/game/fuuu/FuuuBonusBonus.h"
#include "vantrel/game/fuuu/FuuuBossFight.h"
#include "vantrel/game/fuuu/FuuuCellColor.h"
#include "vantrel/game/fuuu/FuuuColumn.h"
#include "vantrel/game/fuuu/FuuuCraft.h"
#include "vantrel/game/fuuu/FuuuFish.h"
#include "vantrel/game/fuuu/FuuuFlower.h"
#include "vantrel/game/fuuu/FuuuGhost.h"
#include "vantrel/game/fuuu/FuuuHorn.h"
#include "vantrel/game/fuuu/FuuuIce.h"
#include "vantrel/game/fuuu/FuuuInkElement.h"
#include "vantrel/game/fuuu/FuuuInkwell.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/FuuuLock.h"
#include "vantrel/game/fuuu/FuuuMark.h"
#include "vantrel/game/fuuu/FuuuMilk.h"
#include "vantrel/game/fuuu/FuuuMilk2.h"
#include "vantrel/game/fuuu/FuuuMilk3.h"
#include "vantrel/game/fuuu/FuuuMotion.h"
#include "vantrel/game/fuuu/FuuuMotionSub.h"
#include "vantrel/game/fuuu/FuuuNet.h"
#include "vantrel/game/fuuu/FuuuPlate.h"
#include "vantrel/game/fuuu/FuuuPoster.h"
#include "vantrel/game/fuuu/FuuuPuddle.h"
#include "vantrel/game/fuuu/FuuuRune.h"
#include "vantrel/game/fuuu/FuuuSand.h"
#include "vantrel/game/fuuu/FuuuStones.h"
#include "vantrel/game/fuuu/FuuuSwirl.h"
#include "vantrel/game/fuuu/FuuuWater.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"

namespace vantrel::game::fuuu {

namespace {

using requirements::RequirementTypes;
using Checkers = std::vector<std::shared_ptr<IFuuu>>;
using RequirementPtr = FuuuChecker::RequirementPtr;

// The goal joins the first check of the class (or a subclass); else a new
// check of the class is made for it.
template <class T, class... Extra>
void updateOrCreate(Checkers& checkers, GameField* field, const RequirementPtr& goal,
                    const std::shared_ptr<LevelCounter>& counter, Extra&&... extra) {
  // The search takes the first match in list order, so the order of the goals can decide which
  // check a goal joins. The extra arguments are used only when a check is created; for a goal that
  // joins an existing check they are ignored.
  for (const auto& checker : checkers) {
    if (auto* same = dynamic_cast<T*>(checker.get())) {
      same->add(goal);
      return;
    }
  }
  checkers.push_back(std::make_shared<T>(field, goal, counter, std::forward<Extra>(extra)...));
}

// Never merges: two goals of the same class get two checks, and isFuuu() needs both to be near.
template <class T>
void create(Checkers& checkers, GameField* field, const RequirementPtr& goal,
            const std::shared_ptr<LevelCounter>& counter) {
  checkers.push_back(std::make_shared<T>(field, goal, counter));
}

}  // namespace

FuuuChecker::FuuuChecker(RequirementList requirements, GameField* field)
    : _field(field), _requirements(std::move(requirements)) {
  // The mode is settled here, from the goals alone, before any check exists; null entries are
  // tolerated here and in initialise().
  for (const auto& goal : _requirements)
    if (goal && goal->getType() == RequirementTypes::BOSS_FIGHT) _bossFightMode = true;
}

FuuuChecker::~FuuuChecker() = default;

// The counter and the poster controller must be set before this runs, because the checks receive
// them here. Clearing the list first lets it run again without doubling the checks. A goal whose
// type has no branch below adds no check and so has no say in the verdict.
void FuuuChecker::initialise() {
  _checkers.clear();
  Checkers& c = _checkers;
  GameField* f = _field;
  const auto& n = _counter;
  for (const auto& goal : _requirements) {
    if (!goal) continue;
    const std::string& type = goal->getType();
    const std::string subType = goal->getSubType().value_or("");
    if (type == RequirementTypes::BLOCKER || type == RequirementTypes::POSTER) {
      // A poster goal gets its own check and then still goes through the subtype test, so one with
      // subtype NET yields both a FuuuPoster and a FuuuNet. A plain blocker goal with none of the
      // three subtypes yields nothing.
      if (type == RequirementTypes::POSTER) {
        auto poster = std::make_shared<FuuuPoster>(f, goal, n);
        poster->posterController(_posterController);
        c.push_back(poster);
      }
      if (subType == RequirementTypes::NET)
        create<FuuuNet>(c, f, goal, n);
      else if (subType == RequirementTypes::AMBER)
        create<FuuuAmber>(c, f, goal, n);
      else if (subType == RequirementTypes::SAND)
        create<FuuuSand>(c, f, goal, n);
    } else if (type == RequirementTypes::COLUMN) {
      create<FuuuColumn>(c, f, goal, n);
    } else if (type == RequirementTypes::FISH) {
      create<FuuuFish>(c, f, goal, n);
    } else if (type == RequirementTypes::ICE) {
      create<FuuuIce>(c, f, goal, n);
    } else if (type == RequirementTypes::INK_ELEMENT) {
      create<FuuuInkElement>(c, f, goal, n);
    } else if (type == RequirementTypes::MARK) {
      create<FuuuMark>(c, f, goal, n);
    } else if (type == RequirementTypes::PUDDLE) {
      create<FuuuPuddle>(c, f, goal, n);
    } else if (type == RequirementTypes::WATER) {
      create<FuuuWater>(c, f, goal, n);
    } else if (type == RequirementTypes::BONUS) {
      updateOrCreate<FuuuBonus>(c, f, goal, n);
    } else if (type == RequirementTypes::BONUS_BONUS) {
      updateOrCreate<FuuuBonusBonus>(c, f, goal, n);
    } else if (type == RequirementTypes::BOSS_FIGHT) {
      updateOrCreate<FuuuBossFight>(c, f, goal, n);
    } else if (type == RequirementTypes::CELL_COLOR) {
      updateOrCreate<FuuuCellColor>(c, f, goal, n);
    } else if (type == RequirementTypes::FLOWER) {
      updateOrCreate<FuuuFlower>(c, f, goal, n);
    } else if (type == RequirementTypes::MOTION_BY_TYPE) {
      updateOrCreate<FuuuMotionSub>(c, f, goal, n);
    } else if (type == RequirementTypes::MILK) {
      // Two subtypes have a class of their own; every other one, or none at all, goes to FuuuMilk.
      // The subtype is passed along only when the check is first made.
      if (subType == StoneEffect::MILK_2->name())
        updateOrCreate<FuuuMilk2>(c, f, goal, n, subType);
      else if (subType == StoneEffect::MILK_3->name())
        updateOrCreate<FuuuMilk3>(c, f, goal, n, subType);
      else
        updateOrCreate<FuuuMilk>(c, f, goal, n, subType);
    } else if (type == RequirementTypes::RUNE) {
      updateOrCreate<FuuuRune>(c, f, goal, n, goal->getStone());
    } else if (type == RequirementTypes::STONE) {
      // Goals on stones are told apart by the stone's name. A missing or unlisted name ends in the
      // shared FuuuStones check, so all such goals are merged there.
      const std::string stone = goal->getStone().value_or("");
      if (stone == StoneType::CRAFT->name())
        updateOrCreate<FuuuCraft>(c, f, goal, n);
      else if (stone == StoneType::BLOCKER_MOVED->name())
        updateOrCreate<FuuuBlockerMoved>(c, f, goal, n);
      else if (stone == StoneType::PLATE->name())
        create<FuuuPlate>(c, f, goal, n);
      else if (stone == StoneType::LOCK->name())
        updateOrCreate<FuuuLock>(c, f, goal, n);
      else if (stone == StoneType::HORN->name())
        create<FuuuHorn>(c, f, goal, n);
      else if (stone == StoneType::SWIRL->name())
        updateOrCreate<FuuuSwirl>(c, f, goal, n);
      else if (stone == StoneType::INKWELL->name())
        create<FuuuInkwell>(c, f, goal, n);
      else if (stone == StoneType::MOTION->name())
        create<FuuuMotion>(c, f, goal, n);
      else if (stone == StoneType::GHOST->name())
        create<FuuuGhost>(c, f, goal, n);
      else
        updateOrCreate<FuuuStones>(c, f, goal, n);
    }
  }
}

bool FuuuChecker::isFuuu() {
  // In a boss fight the boss check alone decides and other goals are ignored. Without a boss check
  // in the list, as before initialise(), control falls through to the general rule.
  if (_bossFightMode) {
    for (const auto& checker : _checkers)
      if (auto* boss = dynamic_cast<FuuuBossFight*>(checker.get())) return boss->isFuuu();
  }
  // Every check must be near, and the first that is not ends the search. An empty list gives true.
  for (const auto& checker : _checkers)
    if (!checker->isFuuu()) return false;
  return true;
}

FuuuChecker::LeftList FuuuChecker::fuuuList() {
  LeftList out;
  for (const auto& checker : _checkers) {
    // The call does more than filter: FuuuBonusBonus stores the goal found near in isFuuu(), and
    // its left() reads it, so the two must stay in this order.
    if (!checker->isFuuu()) continue;
    // A rune check gives one entry per subtype instead of a single one, hence the separate path.
    // Both paths drop entries with a count of 0, since a goal already met can still pass as near:
    // the ranges given to checkFuuu() start at 0.
    if (auto* rune = dynamic_cast<FuuuRune*>(checker.get())) {
      for (auto& entry : rune->leftBySubTypes())
        if (entry->count() > 0) out.push_back(std::move(entry));
    } else if (auto entry = checker->left(); entry && entry->count() > 0) {
      out.push_back(std::move(entry));
    }
  }
  return out;
}

namespace {

// The goals come as an array of goal objects; anything else in it is skipped.
FuuuChecker::RequirementList goalsOf(const foundation::Value& value) {
  FuuuChecker::RequirementList goals;
  // A value that is not an array gives an empty list, and so a checker without checks.
  if (!value.isArray()) return goals;
  for (const auto& item : value.asArray())
    if (auto goal = item.as<requirements::LevelRequirement>()) goals.push_back(std::move(goal));
  return goals;
}

}  // namespace

// Registers construction from two arguments, the goals first and the field second, plus the two
// members and the method that can be reached by name. The member names stand both in the
// description text and in the calls below it, so a rename has to touch both.
INJECT_CLASS(FuuuChecker, "com.tramlo.vantrel.game.fuuu.FuuuChecker", nullptr,
             R"({"ctor":[{"optional":false,"type":"Array"},{"optional":false,"type":"com.tramlo.vantrel.game.GameField"}],)"
             R"("vars":[{"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_posterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .factory(2,
             [](const foundation::ValueArray& args) {
               return std::make_shared<FuuuChecker>(goalsOf(inject::reflection::detail::argAt(args, 0)),
                                                    inject::reflection::ValueCast<GameField*>::from(
                                                        inject::reflection::detail::argAt(args, 1)));
             })
    .field("_counter", &FuuuChecker::_counter)
    .field("_posterController", &FuuuChecker::_posterController)
    .method("initialise", &FuuuChecker::initialise);

}  // namespace vantrel::game::fuuu
