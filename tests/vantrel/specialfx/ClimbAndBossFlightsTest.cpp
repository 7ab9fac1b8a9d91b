// A climber leaving the board (with a penalty it costs moves on the counter
// with a red pulse) and the computer opponent's bonus rockets.
#include "display/text/TextField.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/effects/ClimbAndBossFlights.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/specialfx/SpecialFxFixture.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace specialfxtest {
namespace {

namespace fx = vantrel::graphics::effects;
namespace ui = vantrel::ui::field::interfaces;
using foundation::geom::Point;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;

// Owns the counter's text and its container and hands out raw pointers to them. The text starts at
// 15, the number a penalty is taken from.
class MovesPanel : public ui::IMovesPanel {
 public:
  void updateMovesCount() override {}
  Point getStarTargetPoint() const override { return {600, 40}; }
  lumen::text::TextField* txtMoves() const override { return text.get(); }
  lumen::display::DisplayObject* txtMovesContainer() const override { return container.get(); }
  std::shared_ptr<lumen::text::TextField> text =
      std::make_shared<lumen::text::TextField>(60, 30, "15", "mini", 20.f, 0x336699u);
  std::shared_ptr<lumen::display::Sprite> container = std::make_shared<lumen::display::Sprite>();
};

class HeroContainer : public ui::IHeroContainer {
 public:
  lumen::display::DisplayObject* stonesContainer() const override { return stones.get(); }
  std::shared_ptr<lumen::display::Sprite> stones = std::make_shared<lumen::display::Sprite>();
};

// The members are mutable because the interface's const getters return non-const pointers, and the
// tests also move these objects directly.
class Screen : public ui::IGameFieldUI {
 public:
  ui::IMovesPanel* movesPanel() const override { return &moves; }
  ui::IHeroContainer* heroContainer() const override { return &hero; }
  mutable MovesPanel moves;
  mutable HeroContainer hero;
};

class ClimbAndBossFlights : public SpecialFxTest {
 protected:
  void SetUp() override {
    SpecialFxTest::SetUp();
    board({"RRR", "RRR", "RRR"});
    screen.moves.container->addChild(screen.moves.text);
    // Counts how often the counter is told to refresh; tests expect exactly one such event per
    // climber, at the very end of its timeline.
    dispatcher.addEventListener(vantrel::graphics::M3GameEvent::UPDATE_MOVES_COUNT,
                                foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++updates; }));
  }
  // The effect goes first, then the layer, which needs preDestroy while it is still alive. The
  // base fixture comes last, as both were wired to what it holds.
  void TearDown() override {
    climb.reset();
    if (layer) layer->preDestroy();
    layer.reset();
    SpecialFxTest::TearDown();
  }
  // A climber at (x, y) whose cell is an exit that has an explosion to show.
  std::shared_ptr<Explosion> climber(int x, int y, int penalti, bool exitToShow = true) {
    auto* cell = table->getCell(x, y);
    // Made once per cell, but the flag below is written on each call, so a second climber from the
    // same cell finds it set again.
    if (!cell->climb) cell->climb = std::make_shared<vantrel::game::stonesComponents::ClimbData>();
    cell->climb->showExplosion = exitToShow;
    auto stone = field->getStone(x, y);
    stone->penalti = penalti;
    return std::make_shared<Explosion>(stone, ExplosionEffect::CLIMB_FLY);
  }
  // Has to come before start: the effect reads the counter through the screen and reports through
  // the dispatcher.
  void wireClimb() {
    wire(*climb);
    climb->gameFieldUi(&screen);
    climb->ed(&dispatcher);
  }

  Screen screen;
  foundation::events::EventDispatcher dispatcher;
  int updates = 0;
  std::shared_ptr<fx::EffectClimbFlyExplosion> climb = std::make_shared<fx::EffectClimbFlyExplosion>();
  std::shared_ptr<vantrel::graphics::layers::EffectsLayer> layer;
};

TEST_F(ClimbAndBossFlights, APenaltyTakesMovesOffTheCounterWithARedPulseAndAFloatingText) {
  wireClimb();
  auto* accruals = vantrel::app::M3ApplicationLayers::getInstance()->accrualEffectsLayer.get();
  climb->start(climber(1, 2, 2), 0);
  // No star flies without the effects layer: D is the exit's clip, 0.5 s.
  EXPECT_EQ(placed().count("red_climb_out_destroy"), 1u);
  auto& text = *screen.moves.text;
  auto& container = *screen.moves.container;
  // The star would arrive with the clip's end at 0.5 s, so the burst is due at 0.3 s; the checks
  // stand at 0.28 and 0.32 s.
  run(0.28f);
  EXPECT_EQ(clipsOf(*accruals).count("superGemExplosion"), 0u);
  run(0.04f);
  EXPECT_EQ(clipsOf(*accruals).count("superGemExplosion"), 1u) << "the burst 0.2 s before the star arrives";
  // Now 0.68 s, then 0.72 s: the number changes at 0.5 + 0.2 = 0.7 s, from 15 to 15 - 2 = 13, and
  // turns red in the same moment.
  run(0.36f);
  EXPECT_EQ(text.text(), "15");
  run(0.04f);
  EXPECT_EQ(text.text(), "13") << "0.2 s after the star";
  EXPECT_EQ(text.color(), 0xFF5252u);
  // At 1.02 s the container is at its largest, about 0.3 s after the change, and at 1.34 s it is
  // back at its own size.
  run(0.3f);
  EXPECT_NEAR(container.scaleX(), 1.2, 0.02);
  run(0.32f);
  EXPECT_NEAR(container.scaleX(), 1.0, 1e-4);
  EXPECT_EQ(text.color(), 0x336699u) << "its colour back after the pulse";
  EXPECT_EQ(updates, 0);
  run(0.2f);
  EXPECT_EQ(updates, 1) << "the counter is told when the timeline ends";
  // The effect keeps the new number itself as well, in step with the text.
  EXPECT_EQ(climb->count(), 13);
}

TEST_F(ClimbAndBossFlights, AnExitShowsItsClipOnceAndItsRecordIsOnlyRead) {
  wireClimb();
  auto first = climber(1, 2, 0);
  climb->start(first, 0);
  EXPECT_EQ(placed().count("red_climb_out_destroy"), 1u);
  // Outlasts the 0.5 s clip and the 0.66 s flight, so what is placed afterwards belongs to the
  // second climber.
  run(1.5f);
  // The helper sets the cell's flag to true again, so the missing clip can only come from the
  // effect's own memory of exits it has shown.
  climb->start(climber(1, 2, 0), 0);
  step(FRAME);
  EXPECT_EQ(placed().count("red_climb_out_destroy"), 0u) << "the second climber flies at once";
  EXPECT_EQ(placed().count("red_effect_climb_fly"), 1u);
  EXPECT_TRUE(table->getCell(1, 2)->climb->showExplosion) << "the model's flag stays as the model set it";
}

TEST_F(ClimbAndBossFlights, AClimberWithoutPenaltyFliesAgainstTheFallOutOfTheScreen) {
  wireClimb();
  climb->start(climber(1, 2, 0, false), 0);
  step(FRAME);
  const auto flying = placed();
  ASSERT_EQ(flying.count("red_effect_climb_fly"), 1u);
  auto* clip = flying.find("red_effect_climb_fly")->second;
  // The cell's centre is (96, 160) on the screen too: it flies up by 160 + 60.
  const float total = (160 + 60) * 0.003f;
  // One frame has already passed, so the flight is now at total - FRAME, the time used in the
  // expected height below.
  run(total - 2 * FRAME);
  EXPECT_NEAR(clip->x(), 96, 1e-3);
  EXPECT_NEAR(clip->y(), 160 - 220 * (total - FRAME) / total, 5);
  run(3 * FRAME);
  EXPECT_EQ(placed().count("red_effect_climb_fly"), 0u);
  run(0.1f);
  // The refresh is sent without a penalty too, while the number itself stays as it was.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(screen.moves.text->text(), "15");
}

TEST_F(ClimbAndBossFlights, TheOpponentsRocketsHitEachTurnedStoneWhenItsChildGoesOff) {
  fx::EffectBossAIBonus boss;
  auto bonus = tree(0, 0, ExplosionEffect::BOSS_AI_BONUS, {{2, 1}, {1, 2}});
  // The wait the model schedules by; the rockets must land at this same time, which the last
  // checks compare.
  EXPECT_FLOAT_EQ(boss.getChildExplodeDelay(*bonus, *bonus->explosions()[0]), 0.9f);

  auto shared = std::make_shared<fx::EffectBossAIBonus>();
  wire(*shared);
  shared->gameFieldUi(&screen);
  // Without children only its sound.
  shared->start(tree(0, 0, ExplosionEffect::BOSS_AI_BONUS), 0);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"square_fly_to_target"});
  run(1.0f);
  EXPECT_TRUE(placed().empty());

  // The rockets leave from the hero's stones on a screen without balcony or combo panel.
  layer = std::make_shared<vantrel::graphics::layers::EffectsLayer>();
  shared->effectsLayer(layer.get());
  // Placed off the origin so that a rocket starting at the layer's zero point would be noticed.
  screen.hero.stones->x(300);
  screen.hero.stones->y(-50);
  auto* accruals = vantrel::app::M3ApplicationLayers::getInstance()->accrualEffectsLayer.get();
  shared->start(bonus, 0);
  step(FRAME);
  const auto rockets = clipsOf(*accruals);
  ASSERT_EQ(rockets.count("rocket_fly"), 2u);
  for (const auto& [id, rocket] : rockets) {
    // The hero's position is in screen coordinates and the clips are in the layer's, so it is
    // converted before comparing. A spread of 40 pixels is allowed.
    const Point local = accruals->globalToLocal(Point(300, -50));
    EXPECT_NEAR(rocket->x(), local.x, 40);
    EXPECT_NEAR(rocket->y(), local.y, 40);
  }
  // The two waits add up to 0.92 s and straddle the 0.9 s of the child delay. Both hits come
  // together, and by then the rockets are gone.
  run(0.86f);
  EXPECT_EQ(placed().count("rocketExplosion"), 0u);
  run(0.06f);
  EXPECT_EQ(placed().count("rocketExplosion"), 2u);
  EXPECT_EQ(clipsOf(*accruals).count("rocket_fly"), 0u);
}

}  // namespace
}  // namespace specialfxtest
