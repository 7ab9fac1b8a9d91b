#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "display/tween/Tween.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/ui/field/GameFieldUITempPlaceHolder.h"
#include "vantrel/ui/field/events/GameFieldUIEvent.h"
#include "vantrel/ui/field/lumenImp/GameFieldUI.h"
#include "vantrel/ui/field/lumenImp/GameFieldUIAnimator.h"

namespace {

using foundation::Value;
using vantrel::game::LevelCounter;
using vantrel::ui::constructor::TemplateData;
using vantrel::ui::field::GameFieldUITempPlaceHolder;
using vantrel::ui::field::lumenImp::GameFieldUI;
using vantrel::ui::field::lumenImp::GameFieldUIAnimator;
namespace boss = vantrel::game::core::controllers::bossFight;
namespace ifc = vantrel::ui::field::interfaces;

// Stands in for the real controller under its base type, so a test can switch the boss level on
// without any boss data.
struct Boss : boss::BossFightController {
  bool on = false;
  bool isBossLevel() const override { return on; }
};
struct Opponent : boss::BossAIController {
  bool on = false;
  bool isBossLevel() const override { return on; }
};
// The board view's placement as the screen asks for it.
struct Board : vantrel::graphics::FieldWrapper {
  std::vector<float> placed;
  // Keeps only the latest position and scale. The last two arguments are dropped, so no test here
  // checks them.
  void resize(float x, float y, float scale, float, float) override { placed = {x, y, scale}; }
};

// Records the calls the screen forwards, in order.
struct Panels : GameFieldUITempPlaceHolder {
  // Not owned: it points at the fixture's calls list, which is declared before the screen there
  // and therefore outlives it and these panels.
  std::vector<std::string>* log;
  explicit Panels(std::vector<std::string>* calls) : log(calls) {}
  // The entries name the kind of call, not the panel that received it. One Panels object answers
  // for several interfaces, so "goals" can appear twice in one update.
  void updateCounter() override { log->push_back("score"); }
  void updateMovesCount() override { log->push_back("moves"); }
  void setRequirements(const ifc::RequirementList&) override { log->push_back("goals"); }
  void updateCounters() override { log->push_back("counters"); }
  void animateBooster() override { log->push_back("wiggle"); }
};

// The base screen on a small template, its panels answered by `panels`
// (none where `missing`).
struct Screen : GameFieldUI {
  // Slid panels are template elements.
  std::shared_ptr<lumen::display::DisplayObject> right, bottom, left;
  std::shared_ptr<TemplateData> layout;
  std::shared_ptr<Panels> panels;
  // Takes away the score and bossAI panels only; the other accessors keep answering with panels.
  bool missing = false;
  // Null until build() sets the layout, and the screen then has no template to build.
  std::shared_ptr<TemplateData> getTemplateSocialLandscape() override { return layout; }
  ifc::IScorePanel* scoresPanel() const override { return missing ? nullptr : panels.get(); }
  ifc::IMovesPanel* movesPanel() const override { return panels.get(); }
  ifc::IRequirementsPanel* requirements() const override { return panels.get(); }
  ifc::IRequirementsPanelBossAI* bossAIPanel() const override { return missing ? nullptr : panels.get(); }
  ifc::IRequirementsPanelBossFight* bossPanel() const override { return panels.get(); }
  ifc::IBoostersPanel* boostersPanel() const override { return panels.get(); }
};
// Builds one variable description out of adjacent string literals. SCREEN_IG("right", "Right")
// describes a field called right whose IG tag asks for the template element Right.
#define SCREEN_IG(field, element) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" element R"("}]}],"type":"com.tramlo.vantrel.ui.constructor.elements.UIElement"})"
// The JSON describes the fields and the .field calls give access to them. They are matched by
// name, so a new panel needs an entry in both. The element names leave out the suffix of the
// template's instance names: Right is found as Right_CR.
INJECT_EXTERNAL_CLASS(Screen, "test.boardscreen.Screen", "com.tramlo.vantrel.ui.field.lumenImp.GameFieldUI",
                      R"({"vars":[)" SCREEN_IG("right", "Right") "," SCREEN_IG("bottom", "Bottom") "," SCREEN_IG("left", "Left") "]}")
    .field("right", &Screen::right)
    .field("bottom", &Screen::bottom)
    .field("left", &Screen::left);
#undef SCREEN_IG

// Lets a test choose the objects to slide, where the real class would take them from its screen.
struct Sliding : GameFieldUIAnimator {
  using GameFieldUIAnimator::GameFieldUIAnimator;
  std::vector<std::shared_ptr<lumen::display::DisplayObject>> list;
  std::vector<std::shared_ptr<lumen::display::DisplayObject>> getObjectsToAnimate() override { return list; }
};

// The two scales of ContainerGamefield differ on purpose, as this shows which one the board
// placement takes.
const char* const LAYOUT = R"({"width":1280,"height":720,"layers":[
  {"type":"sprite","instanceName":"ContainerGamefield","x":40,"y":120,"scaleX":0.9,"scaleY":0.5,"layers":[]},
  {"type":"sprite","instanceName":"Right_CR","x":-200,"y":-50,"layers":[]},
  {"type":"sprite","instanceName":"Bottom_BC","x":-100,"y":-80,"layers":[]},
  {"type":"sprite","instanceName":"Left_TL","x":16,"y":16,"layers":[]}]})";

struct GameFieldUITest : uitest::UiTest {
  // Declared first so that it is destroyed last: the panels hold a pointer to it.
  std::vector<std::string> calls;
  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<Boss> bossFight = std::make_shared<Boss>();
  std::shared_ptr<Opponent> opponent = std::make_shared<Opponent>();
  std::shared_ptr<vantrel::DataSources> level = std::make_shared<vantrel::DataSources>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  inject::Injector injector;
  std::vector<const vantrel::game::hero::state::StateDescription*> heroRequests;
  // Other events on the bus are ignored; only hero events have a state description to keep.
  foundation::events::EventListener onHero = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    if (auto* hero = dynamic_cast<vantrel::game::events::HeroEvent*>(&e)) heroRequests.push_back(hero->stateDescription());
  });

  void SetUp() override {
    UiTest::SetUp();
    screen->panels = std::make_shared<Panels>(&calls);
    // The injector stores a Value, which holds a foundation::Object, hence the cast up. Mapping
    // under the base type is what makes the screen receive Boss or Board where it asks for the
    // real class.
    auto object = [](auto p) { return Value(std::static_pointer_cast<foundation::Object>(p)); };
    injector.map<foundation::events::IEventDispatcher>().toValue(object(bus));
    injector.map<boss::BossFightController>().toValue(object(bossFight));
    injector.map<boss::BossAIController>().toValue(object(opponent));
    injector.map<vantrel::DataSources>().toValue(object(level));
    injector.map<vantrel::graphics::FieldWrapper>().toValue(object(board));
    // The mappings must be complete by now, as the injection fills the screen's dependencies from
    // them.
    injector.injectInto(screen);
    bus->addEventListener(vantrel::game::events::HeroEvent::PLAY, onHero);
  }
  void TearDown() override {
    // The screen goes first, while the tweens and the stage it may still use exist.
    screen->dispose();
    // The slides' tweens and timers go with the test.
    tween::Tween::destroy();
    UiTest::TearDown();
  }
  void build() {
    screen->layout = parsed(LAYOUT);
    // The resize handler is also what builds the template, so no separate build call is needed. It
    // accepts a null event.
    screen->onResize(nullptr);
  }
};

// The flags overlap on purpose: with all three on the answer is "bossFight", and taking them away
// one by one uncovers "bossFightAI", then "hard", then "normal".
TEST_F(GameFieldUITest, TheModeIsBossFightBeforeOpponentBeforeHard) {
  struct Case {
    bool bossFight, opponent, hard;
    const char* mode;
  };
  for (const Case& c : {Case{true, true, true, "bossFight"}, Case{false, true, true, "bossFightAI"},
                        Case{false, false, true, "hard"}, Case{false, false, false, "normal"}}) {
    bossFight->on = c.bossFight;
    opponent->on = c.opponent;
    // The smallest level that parses, a single cell without goals. Only hardLevel changes between
    // the cases.
    level->parseData(std::string(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},"requirements":[],"hardLevel":)") +
                     (c.hard ? "1}" : "0}"));
    EXPECT_EQ(screen->getCurrentMode(), c.mode);
  }
  // The base leaves the mode to a concrete screen.
  EXPECT_EQ(screen->currentMode(), "");
}

// Two separate rules. A booster wiggles after a miss with five moves or fewer left, so 5, 3 and 0
// count and 6 doesn't. The hero frets when exactly five are left, after a success as well, so the
// request goes out once on the way down and not on each later move.
TEST_F(GameFieldUITest, TheEndOfAMoveWigglesABoosterAndFretsTheHeroNearTheLimit) {
  struct Case {
    bool movesMode;
    int left;
    bool success;
    bool wiggle, fret;
  };
  const std::vector<Case> cases = {
      {true, 5, false, true, true}, {true, 5, true, false, true}, {true, 3, false, true, false},
      {true, 3, true, false, false}, {true, 6, false, false, false}, {false, 5, false, false, false},
      {true, 0, false, true, false},
  };
  for (const Case& c : cases) {
    calls.clear();
    heroRequests.clear();
    LevelCounter counter;
    if (c.movesMode) counter.mode(std::string(LevelCounter::MODE_MOVES));
    counter.setCounterValue(LevelCounter::HAS_MOVES, 20);
    // Moves left are the limit minus the moves made, so 5 left of 20 means a count of 15.
    counter.setCounterValue(LevelCounter::MOVE_COUNT, 20 - c.left);
    screen->onEndMove(&counter, c.success);
    const std::string which = std::to_string(c.left) + (c.success ? " after a success" : " after a miss");
    EXPECT_EQ(calls, c.wiggle ? std::vector<std::string>{"wiggle"} : std::vector<std::string>{}) << which;
    ASSERT_EQ(heroRequests.size(), c.fret ? 1u : 0u) << which;
    // States are compared by address, so the request must carry the shared LAST_5_MOVES
    // description and not a copy of it.
    if (c.fret) { EXPECT_EQ(heroRequests[0], vantrel::game::hero::HeroState::LAST_5_MOVES); }
  }
  // Without a move limit nothing counts, even at five moves made.
  calls.clear();
  // This counter stays out of the moves mode and has no limit set, so its 5 is a number of moves
  // made, not of moves left.
  LevelCounter free;
  free.setCounterValue(LevelCounter::MOVE_COUNT, 5);
  screen->onEndMove(&free, false);
  EXPECT_TRUE(calls.empty());
}

TEST_F(GameFieldUITest, CountersGoToThePanelsThatExistInOrder) {
  screen->updateAllCounters({});
  // The order matters as well as the number: "counters" comes from the opponent's panel and stands
  // between the two "goals".
  EXPECT_EQ(calls, (std::vector<std::string>{"score", "moves", "goals", "counters", "goals"}));
  calls.clear();
  screen->missing = true;
  screen->updateAllCounters({});
  screen->updateCounters();
  screen->updateByRequirement(nullptr);
  // With two panels gone the full update loses "score" and the "counters" between the goals. The
  // two calls after it add a single "counters", and a null requirement is accepted.
  EXPECT_EQ(calls, (std::vector<std::string>{"moves", "goals", "goals", "counters"}))
      << "the score and opponent panels are skipped";
}

TEST_F(GameFieldUITest, ShowAndHideActOnEveryCall) {
  std::vector<std::string> heard;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) { heard.push_back(e.type()); });
  using vantrel::ui::field::events::GameFieldUIEvent;
  screen->dispatcher()->addEventListener(GameFieldUIEvent::SHOW_COMPLETE, listener);
  screen->dispatcher()->addEventListener(GameFieldUIEvent::HIDE_COMPLETE, listener);
  // No frame runs between these calls and the checks, so the complete events have to go out inside
  // showUI and hideUI. A repeated call isn't filtered out: two shows and two hides give four
  // events.
  screen->showUI();
  screen->showUI(false);
  EXPECT_TRUE(screen->visible());
  screen->hideUI();
  screen->hideUI();
  EXPECT_FALSE(screen->visible());
  EXPECT_EQ(heard, (std::vector<std::string>{"show_complete", "show_complete", "hide_complete", "hide_complete"}));
  EXPECT_FALSE(screen->stateUI()) << "the base keeps no show state";
}

TEST_F(GameFieldUITest, TheBoardStandsOnTheAnchorAtTheLayersScale) {
  std::vector<std::string> heard;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) { heard.push_back(e.type()); });
  bus->addEventListener("fieldResizeComplete", listener);
  build();
  ASSERT_NE(screen->fieldAnchor(), nullptr);
  EXPECT_EQ(board->placed, (std::vector<float>{40, 120, 0.9f})) << "placed as the build lays the template out";
  // One build announces the finished placement exactly once, though the anchor is set up and the
  // board placed during it.
  EXPECT_EQ(heard.size(), 1u);
  screen->uiScale(2);
  // A new uiScale doesn't move the board by itself here; the placement is asked for again. The
  // anchor is multiplied by it: 40 and 120 become 80 and 240, and scaleX 0.9 becomes 1.8, where
  // scaleY 0.5 would have given 1.
  screen->resizeGameField();
  ASSERT_EQ(board->placed.size(), 3u);
  EXPECT_FLOAT_EQ(board->placed[0], 80);
  EXPECT_FLOAT_EQ(board->placed[1], 240);
  EXPECT_FLOAT_EQ(board->placed[2], 1.8f) << "the anchor's scaleY is not used";
}

TEST_F(GameFieldUITest, TheStandByPanelTakesEveryCallAndAnswersItsDefaults) {
  auto made = std::make_shared<GameFieldUI>();
  GameFieldUI& plain = *made;
  auto* stand = plain.placeHolder();
  EXPECT_EQ(plain.requirements(), stand);
  EXPECT_EQ(plain.balcony(), stand);
  EXPECT_EQ(plain.bossProgressbar(), nullptr);
  EXPECT_EQ(plain.animationController(), nullptr);
  const auto rect = plain.boostersPanel()->getButtonRect("wand");
  // The default rectangle is 1 x 1 and not empty, so code that divides by its size or takes its
  // centre still works.
  EXPECT_EQ(std::vector<float>({rect.x, rect.y, rect.width, rect.height}), std::vector<float>({0, 0, 1, 1}));
  EXPECT_TRUE(plain.settingPanel()->click());
  EXPECT_FALSE(plain.balcony()->visible());
  EXPECT_FALSE(plain.bossAIPanel()->isNotFlyRequirements());
  // The setter form hands back its argument, yet the next read gives 0. Callers can't use the
  // stand-by to store a maximum.
  EXPECT_EQ(plain.scoresPanel()->maxScores(700), 700);
  EXPECT_EQ(plain.scoresPanel()->maxScores(), 0) << "the stand-by keeps nothing";
  EXPECT_EQ(plain.requirements()->lvlNum("12"), "12");
  EXPECT_EQ(plain.bossPanel()->getCounterValue(nullptr), 0);
  EXPECT_FALSE(plain.comboPoint()->getProtagonistPoint());
  EXPECT_EQ(plain.heroContainer()->stonesContainer(), nullptr);
  EXPECT_EQ(plain.boostersPanel()->getBoosterButton("wand"), nullptr);
  ASSERT_TRUE(plain.getTargetPointForPoster());
  EXPECT_EQ(plain.getTargetPointForPoster()->x, 0);
  // Nothing to build: the base picks no template.
  plain.onResize(nullptr);
  EXPECT_EQ(plain.currentTemplate(), nullptr);
  // TearDown disposes only the fixture's own screen, so this one is disposed here.
  plain.dispose();
}

TEST_F(GameFieldUITest, PanelsSlideFromAndToTheirOwnEdge) {
  build();
  Sliding slides(screen.get());
  auto right = screen->right, bottom = screen->bottom, left = screen->left;
  ASSERT_TRUE(right && bottom && left);
  // The null entry stands for a panel that its template doesn't have: the slides must skip it and
  // still move the ones after it. The list has to be filled before initialise.
  slides.list = {right, nullptr, bottom, left};
  slides.initialise();
  int completes = 0;
  auto count = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++completes; });
  slides.addEventListener(foundation::events::Event::COMPLETE, count);
  // The resting places are noted before the first slide, since the later checks are all relative
  // to them.
  const float rightX = right->x(), bottomY = bottom->y(), leftX = left->x();

  slides.playShowAnimation();
  // Checked before any frame has run: the show first puts a panel 300 outside its place, on the
  // side of its own edge, and then slides it in.
  EXPECT_FLOAT_EQ(right->x(), rightX + 300) << "a right panel enters from the right";
  EXPECT_FLOAT_EQ(bottom->y(), bottomY + 300) << "a bottom-centred panel rises from below";
  EXPECT_FLOAT_EQ(left->x(), leftX - 300);
  slides.playShowAnimation();
  // Sixty frames are enough for a slide to finish. The second request came while the first was
  // still running, so it neither restarts the slide nor adds a COMPLETE.
  for (int i = 0; i < 60; ++i) scene.frame();
  EXPECT_FLOAT_EQ(right->x(), rightX);
  EXPECT_FLOAT_EQ(bottom->y(), bottomY);
  EXPECT_EQ(completes, 1) << "a show asked twice runs once";

  slides.playHideAnimation();
  for (int i = 0; i < 60; ++i) scene.frame();
  EXPECT_FLOAT_EQ(right->x(), rightX + 300) << "hidden towards its own edge";
  EXPECT_FLOAT_EQ(left->x(), leftX - 300);
  slides.playShowAnimation();
  for (int i = 0; i < 60; ++i) scene.frame();
  // One COMPLETE for the whole group each time, not one per panel: the first show, the hide and
  // this show make 3.
  EXPECT_EQ(completes, 3);
  EXPECT_FLOAT_EQ(left->x(), leftX);

  // Stopped mid-slide, a panel stays where the kill found it.
  slides.playHideAnimation();
  // Ten frames leave the slide unfinished, so the kill catches the panel strictly between its
  // place and the place 300 further out, as the last two checks require.
  for (int i = 0; i < 10; ++i) scene.frame();
  slides.killAnimations();
  const float stopped = right->x();
  for (int i = 0; i < 60; ++i) scene.frame();
  EXPECT_FLOAT_EQ(right->x(), stopped);
  EXPECT_GT(stopped, rightX);
  EXPECT_LT(stopped, rightX + 300);
}

}  // namespace
