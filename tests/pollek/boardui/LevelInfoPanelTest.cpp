// The level info panel on a small board screen of its own, with the demo
// pack's goal template and UI atlas: moves, score with star bar and stars,
// goal items with their counts and done marks, and templates short of an
// element.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "display/animation/Juggler.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/PollekLevelInfoPanelLumen.h"
#include "pollek/ui/field/PollekRequirementsPanelItem.h"
#include "support/DemoFonts.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/UiFixture.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/constructor/elements/UIProgressBar.h"
#include "vantrel/ui/lumenImp/ProgressStar.h"

namespace boarduitest {

using pollek::ui::field::PollekLevelInfoPanelLumen;
using pollek::ui::field::PollekRequirementsPanelItem;
using vantrel::game::LevelCounter;
using vantrel::game::requirements::LevelRequirement;

// The board screen as far as the panel needs it: "LevelProgress" bound to
// the panel's class.
class PanelScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  // Declares the reflection hook that INJECT_CLASS below fills in; the screen builder reaches the
  // panel field through that metadata, not through C++ types.
  INJECT_DECLARE();
  std::shared_ptr<PollekLevelInfoPanelLumen> _levelProgressPanel;
};

// Three names have to agree here: the "vars" entry and the .field() call both say
// "_levelProgressPanel", and the tag value "LevelProgress" is the instance name that
// screenTemplate() gives the panel's sprite. If one of them drifts, build() finds a null panel.
INJECT_CLASS(PanelScreen, "test.boardui.PanelScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[{"name":"_levelProgressPanel","metadata":[{"name":"IG","value":[{"key":"name","value":"LevelProgress"}]}],)"
             R"("type":"com.tramlo.pollek.ui.field.PollekLevelInfoPanelLumen"}]})")
    .ctor<>()
    .field("_levelProgressPanel", &PanelScreen::_levelProgressPanel);

// The true counts of the goals, as the test sets them.
class SetCounts : public vantrel::game::LevelCompleteController {
 public:
  // A goal with no entry counts as 0, because operator[] inserts a zero on first lookup. Tests may
  // thus set just the goals they care about.
  std::int32_t getCount(LevelRequirement& requirement, LevelCounter*) override { return counts[&requirement]; }
  // Keyed by the goal's address, so two goals with the same type and stone still have separate
  // counts.
  std::map<const LevelRequirement*, int> counts;
};

// Stands for a running boss fight. Tests hand the panel a plain pointer to an instance on the
// stack.
class BossFight : public vantrel::game::core::controllers::bossFight::BossFightController {
 public:
  bool isBossLevel() const override { return true; }
};
class BossAI : public vantrel::game::core::controllers::bossFight::BossAIController {
 public:
  bool isBossLevel() const override { return true; }
};

// Builds one text layer as JSON. The name goes in unescaped, so it must hold no quotes or
// backslashes; the same goes for the image and sprite helpers.
std::string text(const char* name, int width = 60) {
  return std::string(R"({"type":"text","instanceName":")") + name + R"(","width":)" + std::to_string(width) +
         R"(,"height":24,"fontFace":"DRAguSans-Bold","fontSize":16,"align":"center"})";
}
std::string image(const char* name, const char* texture, int x = 0, int y = 0) {
  return std::string(R"({"type":"image","instanceName":")") + name + R"(","textureName":")" + texture +
         R"(","x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + "}";
}
// `children` is a ready comma-separated run of layers, as join() makes it. An empty string gives
// "layers":[], a valid empty container.
std::string sprite(const char* name, const std::string& children, int x = 0, int y = 0) {
  return std::string(R"({"type":"sprite","instanceName":")") + name + R"(","x":)" + std::to_string(x) +
         R"(,"y":)" + std::to_string(y) + R"(,"layers":[)" + children + "]}";
}

// The panel's template with every element; `without` leaves the named ones out.
std::string screenTemplate(const std::set<std::string>& without = {}) {
  // A left-out element becomes an empty string, which join() then skips. The name given here has
  // to match the layer's own instance name, since `without` is checked against this argument.
  auto keep = [&](const char* name, const std::string& layer) { return without.count(name) ? std::string() : layer; };
  // Commas go between non-empty parts, so a left-out layer leaves no stray comma that would break
  // the JSON: {"a", "", "b"} gives a,b.
  auto join = [](std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts)
      if (!p.empty()) out += (out.empty() ? "" : ",") + p;
    return out;
  };
  const std::string star = image("StarProgressInner", "StarProgressInner");
  // Both moves containers hold a text called "tfMoves" and lie at the same spot, so the plain and
  // the red count take each other's place. The name alone does not tell them apart; the container
  // around it does.
  const std::string progress = join({
      sprite("ScoreText", text("tfScore")),
      text("tfScoreTitle"),
      sprite("MovesText", text("tfMoves"), 20, 30),
      keep("MovesTextRed", sprite("MovesTextRed", text("tfMoves"), 20, 30)),
      sprite("StarProgress_1", star, 40),
      sprite("StarProgress_2", star, 90),
      sprite("StarProgress_3", star, 160),
  });
  // The goal containers start empty and get their items from setRequirements(). The first sits at
  // y 300 and the second 80 lower.
  const std::string panel = join({
      image("MainPanelBg", "panel_goal"),
      text("tfLevel"),
      sprite("ProgreessElements", progress, 0, 100),
      sprite("ProgressBar", image("LevelProgressBar", "progress_fill"), 0, 200),
      sprite("ContainerElements_1", "", 100, 300),
      keep("ContainerElements_2", sprite("ContainerElements_2", "", 100, 380)),
  });
  // The panel is shifted by (10, 20), so its local coordinates and the stage's differ and a
  // forgotten conversion shows up in the flight point test.
  return R"({"width":1280,"height":720,"layers":[)" + sprite("LevelProgress", panel, 10, 20) + "]}";
}

// Null for stone or subType leaves that field at its default. Each call makes a new object, and
// identity counts: the true counts and the flight points are looked up by the goal object, so a
// test has to keep the pointer it wants to use later.
std::shared_ptr<LevelRequirement> goal(const char* type, int count, const char* stone = nullptr,
                                       const char* subType = nullptr) {
  auto g = std::make_shared<LevelRequirement>();
  g->type = type;
  g->count = count;
  if (stone) g->stone = stone;
  if (subType) g->subType = subType;
  return g;
}

// Loads the demo pack once per test, then lets each test build one or more screens from JSON. The
// counter and the true counts belong to the fixture, so a test changes them directly and calls the
// panel to make it look again.
struct LevelInfoPanelTest : uitest::UiTest {
  void SetUp() override {
    UiTest::SetUp();
    // The tweens tick on this test's display list.
    tween::Tween::destroy();
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<testsupport::DemoFonts>());
    const auto pack = [](const char* name) { return testsupport::packFile(M3_TEST_CONTENT_DIR, name); };
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(pack("lumenLibs/gameFieldUI.zip")), "lumenLibs/gameFieldUI.zip");
    vantrel::loader::resourceDecoders::FontsDecoder fonts;
    fonts.decode(foundation::Value(pack("lumenLibs/fonts.zip")), "lumenLibs/fonts.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(pack("lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // Decoding the atlas may take some frames to finish. The loop gives up after 20 without
    // failing, so the first test asserts atlasReady() to report a missing atlas clearly.
    for (int i = 0; i < 20 && !atlasReady(); ++i) scene.frame();
    // updateMovesCount() acts in this mode; with another one set, the panel keeps its old numbers.
    counter->mode(std::string(LevelCounter::MODE_MOVES));
  }
  // The screen goes first, while the assets and the display list it uses still exist, and the base
  // fixture last. Tests that dispose their screen leave `screen` set, so dispose() has to bear a
  // second call.
  void TearDown() override {
    if (screen) screen->dispose();
    screen.reset();
    vantrel::loader::AssetManager::reset();
    tween::Tween::destroy();
    UiTest::TearDown();
  }
  // Also false while no library is registered under that name, so it can be polled from the start.
  static bool atlasReady() {
    auto library = vantrel::loader::AssetManager::getByName("UI_ATLAS");
    return library && library->isReady();
  }
  // The screen built from the template, the panel wired to the test's counter.
  PollekLevelInfoPanelLumen& build(const std::string& json = screenTemplate()) {
    // A library per build: the template manager keeps a library's first registration.
    const std::string lib = "lumenLibs/test" + std::to_string(++builds) + ".zip";
    library({{"board.json", json}}, lib);
    screen = std::make_shared<PanelScreen>();
    // Atlases and parent are set before the build, so the template's texture names can be resolved
    // while its layers are made.
    screen->setAtlases("UI_ATLAS");
    scene.root->addChild(screen);
    // EXPECT and not ASSERT, here and below, because the ASSERT macros need a function returning
    // void.
    EXPECT_TRUE(screen->buildOrUpdateUI(vantrel::ui::UITemplateManager::getInstance()->getTemplateData(lib, "board.json")));
    auto* panel = screen->_levelProgressPanel.get();
    EXPECT_NE(panel, nullptr);
    // The panel keeps plain pointers. Both objects are fixture members and so stay alive until
    // after TearDown has dropped the screen. They are set after the build, so what the build
    // itself shows does not come from them.
    panel->_levelCounter = counter.get();
    panel->_levelCompleteController = counts.get();
    return *panel;
  }
  // Moves tween time by hand in a single step, so a test decides exactly how far an animation has
  // come.
  static void run(float seconds) { lumen::animation::Juggler::current()->advanceTime(seconds); }
  // Moves left are `has` minus `made`: moves(30, 24) leaves 6. The clear() is needed because
  // values are added up, and it drops the other counters, such as the score, as well.
  void moves(int has, int made) {
    counter->clear();
    counter->addCounterValue(LevelCounter::HAS_MOVES, has);
    counter->addCounterValue(LevelCounter::MOVE_COUNT, made);
  }

  std::shared_ptr<PanelScreen> screen;
  // Numbers the libraries, so that a second build() in one test gets its own template instead of
  // the first one's.
  int builds = 0;
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
  std::shared_ptr<SetCounts> counts = std::make_shared<SetCounts>();
};

TEST_F(LevelInfoPanelTest, MoreThanFiveMovesShowPlainFiveOrFewerTheWarningWhichPulsesOnce) {
  ASSERT_TRUE(atlasReady());
  auto& panel = build();
  EXPECT_EQ(panel._txtMoves->text(), "0") << "reset on the first build";
  // The order matters, since one panel runs through all cases: 6 is plain, 5 and 4 are red, 12
  // goes back to plain, and 0 turns red a second time.
  struct Case {
    int left;
    bool plain;
  } cases[] = {{6, true}, {5, false}, {4, false}, {12, true}, {0, false}};
  for (const Case& c : cases) {
    moves(30, 30 - c.left);
    panel.updateMovesCount();
    EXPECT_EQ(panel._txtMoves->visible(), c.plain) << c.left;
    EXPECT_EQ(panel._txtMovesRed->visible(), !c.plain) << c.left;
    EXPECT_EQ((c.plain ? panel._txtMoves : panel._txtMovesRed)->text(), std::to_string(c.left));
  }
  EXPECT_TRUE(tween::RepeatTween::isTweening(panel._txtMovesRedCont)) << "the pulse runs on, after extra moves too";
  // Three of the cases showed the warning, and it was entered twice, so a pulse started on each
  // update or each entry would give more than one here.
  EXPECT_EQ(tween::RepeatTween::getTweensOf(panel._txtMovesRedCont).size(), 1u) << "one pulse, started once";

  // Another mode leaves the moves alone.
  counter->mode(std::string("modeTime"));
  // Two moves are left now, but the red text keeps the "0" of the last case, which shows that the
  // call did nothing.
  moves(30, 28);
  panel.updateMovesCount();
  EXPECT_EQ(panel._txtMovesRed->text(), "0");
}

TEST_F(LevelInfoPanelTest, TheStarBarFollowsTheThresholdsPiecewiseAndStarsStayShown) {
  auto& panel = build();
  // Stars fall due at 100, 200 and 300 points; the bar has its marks for them at 36, 90 and 160 of
  // 165.
  panel.setMedalScores(std::make_shared<vantrel::dataSourcesObjs::StarsDataSource>(100, 200, 300));
  EXPECT_FALSE(panel._star1->visible());
  EXPECT_NE(panel._star1->starImage(), nullptr);
  // Between two marks the bar moves in proportion. 50 points are half of the way to 36, so 18/165;
  // 250 is halfway from 90 to 160, so 125/165. Past the third star the last 5/165 are spread over
  // 300 to 3000 points: 1650 is half of that, 162.5/165. Higher scores stay at 1.
  struct Case {
    int score;
    double bar;
    bool s1, s2, s3;
  } cases[] = {
      {50, 18 / 165.0, false, false, false},
      {100, 36 / 165.0, true, false, false},
      {250, 90 / 165.0 + 0.5 * 70 / 165.0, true, true, false},
      {300, 160 / 165.0, true, true, true},
      {1650, 160 / 165.0 + 1350 / 2700.0 * 5 / 165.0, true, true, true},
      {3000, 1, true, true, true},
      {90000, 1, true, true, true},
      {40, 40 / 100.0 * 36 / 165.0, true, true, true},  // shown stars are not hidden again
  };
  // One panel takes the scores in turn. The last case needs this: the bar falls back to 14.4/165
  // while the stars earned by earlier scores stay on.
  for (const Case& c : cases) {
    panel.setScore(c.score);
    EXPECT_NEAR(panel._progressBar->progress(), c.bar, 1e-9) << c.score;
    EXPECT_EQ(panel._star1->visible(), c.s1) << c.score;
    EXPECT_EQ(panel._star2->visible(), c.s2) << c.score;
    EXPECT_EQ(panel._star3->visible(), c.s3) << c.score;
  }
  // Longer than the 0.6 s count-up, so the text has come to rest. The bar was checked without
  // running any time, as it follows the score at once.
  run(0.7f);
  EXPECT_EQ(panel._txtScores->text(), "40") << "the shown score reaches the last one";

  // The counter's score goes through the same path; the same score again changes nothing.
  counter->addCounterValue(LevelCounter::SCORES, 200);
  // The counter held no score so far, so it now reads 200. oldScore() takes the new value
  // immediately, while the text still has to count up from 40.
  panel.updateCounter();
  EXPECT_EQ(panel.oldScore(), 200);
  // Half of the count-up. The checks ask just for something other than both ends, so they do not
  // depend on the easing curve.
  run(0.3f);
  const std::string midway = panel._txtScores->text();
  EXPECT_NE(midway, "40");
  EXPECT_NE(midway, "200") << "the score counts up over 0.6 s";
  // Together with the 0.3 s before, this makes 0.7 s, past the end of the tween.
  run(0.4f);
  EXPECT_EQ(panel._txtScores->text(), "200");
}

TEST_F(LevelInfoPanelTest, ThresholdsLeftAtZeroFillTheBarWithoutDividingByZero) {
  auto& panel = build();
  panel.setMedalScores(std::make_shared<vantrel::dataSourcesObjs::StarsDataSource>());
  // With the three thresholds at 0, any positive score lies beyond the last star, so the bar is
  // full.
  panel.setScore(10);
  EXPECT_DOUBLE_EQ(panel._progressBar->progress(), 1);
  // The 0/0 case. NaN compares unequal to everything, itself included, so this check would fail on
  // it.
  EXPECT_DOUBLE_EQ(panel.getScoresFactor(0), 1) << "not NaN";
}

TEST_F(LevelInfoPanelTest, GoalItemsSitInRowsOfTwoInLandscapeAndSpreadInOneRowInPortrait) {
  // Each pair is the number of the goal container and the x inside it. Landscape puts two items 90
  // apart around 0, and an item alone in its row at 0. Portrait spaces items by 86.65 around a
  // middle of 86.65: three start at 0, and four start at 86.65 - 1.5 * 86.65 = -43.325.
  struct Case {
    bool portrait;
    int goals;
    std::vector<std::pair<int, float>> rowAndX;
  } cases[] = {
      {false, 3, {{1, -45}, {1, 45}, {2, 0}}},
      {false, 4, {{1, -45}, {1, 45}, {2, -45}, {2, 45}}},
      {false, 1, {{1, 0}}},
      {true, 3, {{1, 0}, {1, 86.65f}, {1, 173.3f}}},
      {true, 4, {{1, -43.325f}, {1, 43.325f}, {1, 129.975f}, {1, 216.625f}}},
  };
  for (const Case& c : cases) {
    // The stage gets its size before the build, so each case has a new panel in its own
    // orientation.
    stage(c.portrait ? 720 : 1280, c.portrait ? 1280 : 720);
    auto& panel = build();
    vantrel::ui::field::interfaces::RequirementList goals;
    const char* stones[] = {"red", "blue", "green", "purple"};
    for (int i = 0; i < c.goals; ++i) goals.push_back(goal("stone", 10, stones[i]));
    panel.setRequirements(goals);
    // ASSERT, because the loop below indexes the items by goal number.
    ASSERT_EQ(panel.requirementItems().size(), static_cast<std::size_t>(c.goals));
    for (int i = 0; i < c.goals; ++i) {
      auto* item = panel.requirementItems()[static_cast<std::size_t>(i)].get();
      const auto& [row, x] = c.rowAndX[static_cast<std::size_t>(i)];
      ASSERT_NE(item->parent(), nullptr);
      EXPECT_EQ(item->parent()->name(), "ContainerElements_" + std::to_string(row)) << c.goals << " goal " << i;
      EXPECT_NEAR(item->x(), x, 1e-3) << c.goals << " goal " << i;
      EXPECT_FLOAT_EQ(item->y(), 0);
    }
    // In landscape the background grows with the goals and the score moves with it.
    if (!c.portrait) {
      // The second row, needed from three goals on, makes the background 84.3 taller.
      const float height = c.goals > 2 ? 463.35f : 379.05f;
      EXPECT_NEAR(panel._background->height(), height, 1e-2);
    }
    // build() overwrites `screen`, so the old one has to be disposed here, while it can still be
    // reached.
    screen->dispose();
  }
}

TEST_F(LevelInfoPanelTest, ItemsShowTheirGoalsIconAndAMissingIconFallsBackWithALog) {
  auto& panel = build();
  // Taken before the goals are set, so messages from the build do not count.
  const auto mark = logMark();
  // The icon name comes from the goal's type with a capital first letter: "fish" asks for
  // requirementIconFish, which the atlas lacks.
  panel.setRequirements({goal("stone", 10, "red"), goal("ice", 5), goal("fish", 3)});
  const auto& items = panel.requirementItems();
  ASSERT_EQ(items.size(), 3u);
  for (const auto& item : items) {
    ASSERT_NE(item->icon(), nullptr);
    EXPECT_EQ(item->icon()->parent(), item->iconContainer());
  }
  // The widths tell the two pictures apart: 48 for the stone's own icon, 32 for the fallback star.
  EXPECT_NEAR(items[0]->icon()->width(), 48, 1) << "the red stone's own icon";
  EXPECT_NEAR(items[2]->icon()->width(), 32, 1) << "the default star";
  EXPECT_TRUE(logged(mark, "Requirement icon not found name = requirementIconFish"));
  // Ice found its own icon, so the fallback is not simply used for goals without a stone.
  EXPECT_FALSE(logged(mark, "requirementIconIce"));
}

TEST_F(LevelInfoPanelTest, CountsMoveOneStepPerLandingTowardTheTrueCountAndEndInTheDoneMark) {
  auto& panel = build();
  auto collect = goal("stone", 10, "red");
  // Water counts the other way round: its true count is what remains, and the text shows it as it
  // is. For stones the true count is what has been collected, and the text shows the goal minus
  // that.
  auto water = goal("water", 3);
  auto other = goal("stone", 5, "blue");
  panel.setRequirements({collect, water, other});
  auto& c = *panel.requirementItems()[0];
  auto& w = *panel.requirementItems()[1];
  EXPECT_EQ(c._tfCount->text(), "10");
  EXPECT_EQ(w._tfCount->text(), "3") << "a spreading goal shows what is left";
  EXPECT_FALSE(c._checkContainer->visible());

  // The stone goal has 4 of 10 collected, so its text reads 6. Water still has all 3 left.
  counts->counts = {{collect.get(), 4}, {water.get(), 3}, {other.get(), 0}};
  panel.updateCounters();
  EXPECT_EQ(c.count(), 4);
  EXPECT_EQ(c._tfCount->text(), "6");

  // A landing with nothing new to show moves nothing; with more collected, one step.
  panel.decreaseCounter(collect);
  EXPECT_EQ(c._tfCount->text(), "6");
  // The true count jumps from 4 to 7, yet one landing moves the item from 4 to 5 and the text from
  // 6 to 5. The rest waits for further landings, so the number keeps pace with the flying pieces.
  counts->counts[collect.get()] = 7;
  panel.decreaseCounter(collect);
  EXPECT_EQ(c._tfCount->text(), "5");
  EXPECT_EQ(c.count(), 5);

  counts->counts[water.get()] = 1;
  panel.decreaseCounter(water);
  EXPECT_EQ(w._tfCount->text(), "2");
  // Water goes from 3 to 2 to 1; the third landing finds the true count reached and changes
  // nothing.
  panel.decreaseCounter(water);
  panel.decreaseCounter(water);
  EXPECT_EQ(w._tfCount->text(), "1") << "never past the true count";

  // Reaching the goal: the done mark, an empty text, and no change after.
  counts->counts[collect.get()] = 12;
  // Unlike a landing, this goes straight to the true count: 12 is cut to the goal's 10, which
  // completes the item.
  panel.updateByRequirement(collect);
  EXPECT_EQ(c.count(), 10) << "capped at the goal's count";
  EXPECT_TRUE(c.completed());
  EXPECT_TRUE(c._checkContainer->visible());
  EXPECT_FALSE(c._tfCount->visible());
  EXPECT_FALSE(c._countContainer->visible());
  // Completion sticks: a true count that drops again does not bring the number back.
  counts->counts[collect.get()] = 3;
  panel.updateCounters();
  EXPECT_EQ(c.count(), 10) << "a done item changes no more";
  // Nothing left is the end for water, while the blue stones, also at 0, are still at their start
  // and stay open.
  counts->counts[water.get()] = 0;
  panel.updateCounters();
  EXPECT_TRUE(w.completed());
  EXPECT_EQ(w._tfCount->text(), "");
  EXPECT_FALSE(panel.requirementItems()[2]->completed());

  EXPECT_TRUE(tween::RepeatTween::isTweening(w.icon())) << "the icon pulses on a change";
  EXPECT_EQ(panel.getRequirementItem(2), panel.requirementItems()[2].get());
  // Three items have the indices 0 to 2; the one past the end gives null.
  EXPECT_EQ(panel.getRequirementItem(3), nullptr);
}

TEST_F(LevelInfoPanelTest, FlightsAimAtTheGoalsIconAndAGoalThePanelLacksHasNoPoint) {
  auto& panel = build();
  auto poster = goal("poster", 4);
  auto red = goal("stone", 10, "red");
  // Poster is the second goal, so its point differs from the first item's and a lookup that just
  // takes the first would fail.
  panel.setRequirements({red, poster});
  const auto at = panel.getPointForRequirement(poster);
  const auto icon = panel.requirementItems()[1]->iconContainer()->localToGlobal({0, 0});
  EXPECT_FLOAT_EQ(at.x, icon.x);
  EXPECT_FLOAT_EQ(at.y, icon.y);
  // A goal without a point also yields 0, so this makes sure that a real position was compared
  // above.
  EXPECT_NE(at.x, 0);
  const auto named = panel.getItemPoint("poster");
  EXPECT_FLOAT_EQ(named.x, icon.x);
  EXPECT_FLOAT_EQ(panel.getItemPoint("ice").x, 0);
  // Lookup by goal compares the object itself, while getItemPoint() above goes by the type name.
  EXPECT_FLOAT_EQ(panel.getPointForRequirement(goal("poster", 4)).x, 0) << "another goal object, even of the same type";
  const auto stars = panel.getStarTargetPoint();
  const auto moves = panel._txtMovesContainer->localToGlobal({0, 0});
  EXPECT_FLOAT_EQ(stars.x, moves.x);
  EXPECT_FLOAT_EQ(stars.y, moves.y);
}

TEST_F(LevelInfoPanelTest, BossLevelsShowGoalsWithoutCountsOrNoneAtAll) {
  BossFight fight;
  auto& panel = build();
  // Set before the goals, since setRequirements() decides by it which items to make and whether
  // they show counts.
  panel._bossFightController = &fight;
  auto red = goal("stone", 10, "red");
  panel.setRequirements({goal("boss_fight", 1), red});
  ASSERT_EQ(panel.requirementItems().size(), 1u) << "the boss's own goal is no item";
  auto& item = *panel.requirementItems()[0];
  EXPECT_FALSE(item._tfCount->visible());
  EXPECT_FALSE(item._countContainer->visible());
  // Counting goes on out of sight: 10 of 10 completes the item although no number or mark is
  // drawn.
  counts->counts[red.get()] = 10;
  panel.updateCounters();
  EXPECT_TRUE(item.completed());
  EXPECT_FALSE(item._checkContainer->visible()) << "no done mark either";
  screen->dispose();

  BossAI ai;
  auto& other = build();
  other._bossAIController = &ai;
  // Here even the ordinary stone goal gets no item, unlike in the boss fight above.
  other.setRequirements({goal("boss_ai", 1), goal("stone", 10, "red")});
  EXPECT_TRUE(other.requirementItems().empty());
}

TEST_F(LevelInfoPanelTest, ATemplateShortOfAnElementPlaysWithoutItAndSaysSo) {
  // Marked before the build, because the missing red text is reported while the panel is being
  // built.
  const auto mark = logMark();
  auto& panel = build(screenTemplate({"MovesTextRed", "ContainerElements_2"}));
  EXPECT_TRUE(logged(mark, "Level info panel without ProgreessElements.MovesTextRed"));
  // Three moves are left, so the warning is due. The plain text is hidden even though there is no
  // red one to take its place.
  moves(20, 17);
  panel.updateMovesCount();
  EXPECT_FALSE(panel._txtMoves->visible());
  // The third goal belongs in the second row, whose container this template lacks.
  auto third = goal("stone", 10, "green");
  panel.setRequirements({goal("stone", 10, "red"), goal("stone", 10, "blue"), third});
  EXPECT_TRUE(logged(mark, "Level info panel without the goal container ContainerElements_2"));
  ASSERT_EQ(panel.requirementItems().size(), 3u);
  counts->counts[third.get()] = 4;
  panel.updateCounters();
  EXPECT_EQ(panel.requirementItems()[2]->_tfCount->text(), "6") << "the goal still counts";
}

// The layouts end at four goals: a fifth is left off with a warning, in
// either orientation; "poster" has no point on a panel without that goal.
TEST_F(LevelInfoPanelTest, AFifthGoalIsLeftOffWithAWarningAndAGoalNotShownHasNoPoint) {
  for (bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    stage(portrait ? 720 : 1280, portrait ? 1280 : 720);
    // A new mark for each orientation, so the warning of the first pass cannot satisfy the second.
    const auto mark = logMark();
    auto& panel = build();
    vantrel::ui::field::interfaces::RequirementList goals;
    for (const char* stone : {"red", "blue", "green", "purple", "yellow"}) goals.push_back(goal("stone", 10, stone));
    panel.setRequirements(goals);
    EXPECT_TRUE(logged(mark, "Level info panel shows 4 of 5 goals"));
    ASSERT_EQ(panel.requirementItems().size(), 4u);
    // The first four goals are kept in their order and the last one is dropped.
    EXPECT_EQ(panel.requirementItems()[3]->requirement(), goals[3]);
    for (const auto& item : panel.requirementItems()) EXPECT_NE(item->parent(), nullptr);
    // findItemPoint() tells "no such goal" apart from a real point at the origin; getItemPoint()
    // gives 0 for both.
    EXPECT_FALSE(panel.findItemPoint("poster"));
    EXPECT_FLOAT_EQ(panel.getItemPoint("poster").x, 0);
    EXPECT_TRUE(panel.findItemPoint("stone"));
    screen->dispose();
  }
}

}  // namespace boarduitest
