// Every event of the engine clones into its own class with its type, flags
// and data: a relayed or queued copy reads like the original.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Value.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/events/LevelCounterEvent.h"
#include "vantrel/game/events/PosterEvent.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/DragEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"

namespace {

using namespace vantrel::game;
using namespace vantrel::game::events;
using vantrel::analytics::M3AnalyticsEvent;
using vantrel::graphics::M3GameEvent;
using vantrel::graphics::events::DragEvent;
using vantrel::graphics::events::SwipeEvent;

// For each event: one with data in every field, and whether a copy carries it.
template <class E>
struct Sample;

template <>
struct Sample<ExploderEvent> {
  // Both lists exist but are empty, so the event holds real data without needing any stones.
  static std::shared_ptr<ExploderEvent> make() {
    return std::make_shared<ExploderEvent>(ExploderEvent::EXPLOSION_VIEW, std::make_shared<ExploderEvent::ExplosionList>(),
                                           std::make_shared<ExploderEvent::CombinationList>());
  }
  static bool same(const ExploderEvent& a, const ExploderEvent& b) {
    return a.explosions() == b.explosions() && a.combinations() == b.combinations();
  }
};
template <>
struct Sample<LevelCounterEvent> {
  static std::shared_ptr<LevelCounterEvent> make() {
    // A negative, non-zero difference shows up a clone that drops the number or loses its sign.
    return std::make_shared<LevelCounterEvent>("counterChanged", "stone_count", -3);
  }
  static bool same(const LevelCounterEvent& a, const LevelCounterEvent& b) {
    return a.itemName() == b.itemName() && a.difference() == b.difference();
  }
};
template <>
struct Sample<PosterEvent> {
  static std::shared_ptr<PosterEvent> make() {
    // The poster is given the cell's address, so the cell must outlive the event that make()
    // returns. Being static, it lives until the program ends; a plain local would leave the poster
    // pointing at a dead object.
    static GameCell corner(0, 0);
    return std::make_shared<PosterEvent>(PosterEvent::REMOVE_POSTER, std::make_shared<data::Poster>(&corner, &corner),
                                         std::make_shared<PosterEvent::StoneList>());
  }
  static bool same(const PosterEvent& a, const PosterEvent& b) {
    return a.poster() == b.poster() && a.stones() == b.stones();
  }
};
template <>
struct Sample<HeroEvent> {
  static std::shared_ptr<HeroEvent> make() {
    // The play type is passed as well as the state, so that a clone forwarding only the state is
    // caught by same().
    return std::make_shared<HeroEvent>(HeroEvent::PLAY, vantrel::game::hero::HeroState::SPAWN_BLOCKER,
                                       std::string(HeroEvent::ANTAGONIST));
  }
  static bool same(const HeroEvent& a, const HeroEvent& b) {
    return a.stateDescription() == b.stateDescription() && a.playType() == b.playType();
  }
};
template <>
struct Sample<M3GameEvent> {
  static std::shared_ptr<M3GameEvent> make() {
    return std::make_shared<M3GameEvent>(M3GameEvent::BOOSTER_SIMPLIFICATION, foundation::Value("x"));
  }
  // The payload is the only data compared here; type and flags are covered by the shared test body
  // for every event.
  static bool same(const M3GameEvent& a, const M3GameEvent& b) { return a.data() == b.data(); }
};
template <>
struct Sample<M3AnalyticsEvent> {
  static std::shared_ptr<M3AnalyticsEvent> make() {
    return std::make_shared<M3AnalyticsEvent>(M3AnalyticsEvent::COMBINATIONS_TO_ANALITICS, foundation::Value::array());
  }
  static bool same(const M3AnalyticsEvent& a, const M3AnalyticsEvent& b) { return a.data() == b.data(); }
};
template <>
struct Sample<DragEvent> {
  static std::shared_ptr<DragEvent> make() {
    // Two different stones are used so that a clone mixing up stone and otherStone fails the
    // comparison.
    return std::make_shared<DragEvent>(std::make_shared<GameStone>(StoneType::RED, 1, 1),
                                       std::make_shared<GameStone>(StoneType::BLUE, 2, 1), Direction::RIGHT);
  }
  static bool same(const DragEvent& a, const DragEvent& b) {
    return a.stone == b.stone && a.otherStone == b.otherStone && a.direction == b.direction;
  }
};
template <>
struct Sample<SwipeEvent> {
  static std::shared_ptr<SwipeEvent> make() {
    // No cell is handed in, yet same() compares that field too: the clone must end up with the
    // same value as the original.
    return std::make_shared<SwipeEvent>(SwipeEvent::SWIPE_START, std::make_shared<GameStone>(StoneType::RED, 0, 0));
  }
  static bool same(const SwipeEvent& a, const SwipeEvent& b) {
    return a.swipeStone == b.swipeStone && a.cell == b.cell;
  }
};

// Holds no state; the typed tests need a class template that they can instantiate for each event
// class.
template <class E>
class EventClone : public ::testing::Test {};

using Events = ::testing::Types<ExploderEvent, LevelCounterEvent, PosterEvent, HeroEvent, M3GameEvent,
                                M3AnalyticsEvent, DragEvent, SwipeEvent>;
// Runs the test body once for each class in Events. A new event needs an entry in that list and a
// Sample specialisation; without the latter the build fails, because the general Sample is
// declared but never defined.
TYPED_TEST_SUITE(EventClone, Events);

TYPED_TEST(EventClone, IsTheSameClassWithTheSameTypeFlagsAndData) {
  const auto original = Sample<TypeParam>::make();
  // The cast exposes a class that merely inherits clone(): its parent's version would build a
  // parent object, which is not a TypeParam, and the cast would give null.
  const auto copy = std::dynamic_pointer_cast<TypeParam>(original->clone());
  // Has to be an ASSERT, because the lines below dereference copy and would crash on null.
  ASSERT_NE(copy, nullptr);
  // Without this check, a clone() that returned the event itself would pass all the comparisons
  // that follow.
  EXPECT_NE(copy.get(), original.get());
  EXPECT_EQ(copy->type(), original->type());
  // The flags are compared with the original and not with fixed values, so an event may choose its
  // own defaults as long as the clone keeps them.
  EXPECT_EQ(copy->bubbles(), original->bubbles());
  EXPECT_EQ(copy->cancelable(), original->cancelable());
  // Compares the fields that belong to this one class, which the checks above cannot reach.
  EXPECT_TRUE(Sample<TypeParam>::same(*copy, *original));
}

}  // namespace
