// The boss panels of the board screen, built from a small template as the
// board screen builds them and injected with a played demo level's injector:
// the computer-opponent panel's counters, bars and turns on a level against
// the opponent, and the boss progress bar over a played boss level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DemoHeroes.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/events/EventDispatcher.h"
#include "host/engine/Texture.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/data/ChangeHeroesEventData.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/timeline/actions/view/ChangeHeroesAction.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/UiFixture.h"
#include "vantrel/ui/constructor/UIConstructor.h"
#include "vantrel/ui/field/lumenImp/BossProgressBar.h"
#include "vantrel/ui/field/lumenImp/HeroContainer.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAICharacterConianter.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIHeroContainer.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIPanelLumen.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIProgressBar.h"

namespace heroestest {

// The board screen's panel elements, bound as the title's screen binds them.
class PanelsScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<vantrel::ui::field::lumenImp::bossAI::BossAIPanelLumen> _bossAIPanel;
  std::shared_ptr<vantrel::ui::field::lumenImp::BossProgressBar> _bossProgressbar;
  std::shared_ptr<vantrel::ui::field::lumenImp::HeroContainer> _heroContainer;
};

// Builds one entry of the "vars" JSON by joining adjacent string literals, so its arguments have
// to be literals too. The first is the member's name, the second the instance name of the template
// element that goes into it: "_bossAIPanel" receives "FightProgress".
#define SCREEN_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

// The names in the JSON and in the field calls have to agree: the first ties a name to a template
// element, the second ties the same name to the C++ member.
INJECT_CLASS(PanelsScreen, "test.heroes.PanelsScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" SCREEN_IG("_bossAIPanel", "FightProgress",
                                      "com.tramlo.vantrel.ui.field.lumenImp.bossAI.BossAIPanelLumen")
             "," SCREEN_IG("_bossProgressbar", "BossProgressBar", "com.tramlo.vantrel.ui.field.lumenImp.BossProgressBar")
             "," SCREEN_IG("_heroContainer", "CharacterContainer", "com.tramlo.vantrel.ui.field.lumenImp.HeroContainer")
             "]}")
    .ctor<>()
    .field("_bossAIPanel", &PanelsScreen::_bossAIPanel)
    .field("_bossProgressbar", &PanelsScreen::_bossProgressbar)
    .field("_heroContainer", &PanelsScreen::_heroContainer);

#undef SCREEN_IG

}  // namespace heroestest

namespace {

using heroestest::PanelsScreen;
using vantrel::game::events::HeroEvent;
using vantrel::game::hero::HeroState;
using vantrel::ui::field::lumenImp::BossProgressBar;
using vantrel::ui::field::lumenImp::bossAI::BossAIPanelLumen;
using vantrel::ui::field::lumenImp::bossAI::BossAIProgressBar;

// The two levels are not interchangeable: the first has a "boss_fight" requirement, the second a
// bossAIController, and the tests check for them before going on.
constexpr int BOSS_LEVEL = 37;
constexpr int OPPONENT_LEVEL = 41;

// One side's goal counter. CountItemBg and tfCount show while the goal is open and ItemDoneBg once
// it is met; the goal's icon goes into ContainerItem.
#define GOAL_ELEMENT(name)                                                                                  \
  R"({"type":"sprite","instanceName":")" name R"(","layers":[)"                                            \
  R"({"type":"image","instanceName":"CountItemBg","textureName":"panel"},)"                                 \
  R"({"type":"image","instanceName":"ItemDoneBg","textureName":"panel"},)"                                  \
  R"({"type":"sprite","instanceName":"ContainerItem","x":10,"y":5},)"                                       \
  R"({"type":"text","instanceName":"tfCount","width":60,"height":20,"fontFace":"Demo","align":"center"}]})"
// One side's bar: a stretched background and a fill image of 20 by 10 at 5, 6. The clipping test
// relies on these numbers.
#define FIGHT_BAR(name, fill)                                                                               \
  R"({"type":"sprite","instanceName":")" name R"(","layers":[)"                                            \
  R"({"type":"image","instanceName":"FightProgressBackBossBg","textureName":"nine",)"                       \
  R"("scalingGridRect":{"x":10,"y":10,"width":10,"height":10},"width":40,"height":200},)"                   \
  R"({"type":"image","instanceName":")" fill R"(","textureName":"panel","x":5,"y":6}]})"

// The outer instance names are those bound in PanelsScreen, and the tests reach inner ones by
// dotted path, such as "FightProgress.goalElement_player.tfCount". The boss bar's width of 267 is
// used again in the expected widths.
const char* const SCREEN = R"({"width":1280,"height":720,"layers":[)"
    R"({"type":"sprite","instanceName":"CharacterContainer","x":100,"y":400,"layers":[)"
    R"({"type":"sprite","instanceName":"ContainerPerson","x":20}]},)"
    R"({"type":"sprite","instanceName":"BossProgressBar","x":500,"y":20,"layers":[)"
    R"({"type":"image","instanceName":"ProgressBackBossBg","textureName":"nine",)"
    R"("scalingGridRect":{"x":10,"y":10,"width":10,"height":10},"width":267,"height":40},)"
    R"({"type":"image","instanceName":"ProgressBarBossBg","textureName":"nine",)"
    R"("scalingGridRect":{"x":10,"y":10,"width":10,"height":10},"width":267,"height":40},)"
    R"({"type":"text","instanceName":"tfCount","width":80,"height":20,"fontFace":"Demo","align":"center"}]},)"
    R"({"type":"sprite","instanceName":"FightProgress","x":900,"y":100,"layers":[)"
    GOAL_ELEMENT("goalElement_player") "," GOAL_ELEMENT("goalElement_boss") ","
    FIGHT_BAR("ProgressFight_player", "PlayerProgressBarImgBg") "," FIGHT_BAR("ProgressFight_boss", "BossProgressBarImgBg") ","
    R"({"type":"sprite","instanceName":"ProtagonisContainer","x":-200,"y":300},)"
    R"({"type":"sprite","instanceName":"AntagonistContainer","x":100,"y":300}]}]})";

#undef GOAL_ELEMENT
#undef FIGHT_BAR

std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  // Four bytes a pixel, all 255, give an opaque white picture; 64 by 64 takes 16384 bytes.
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// Holds a level, the game played on it and the screen shown for it. The game refers to the level,
// so the level is declared before it and outlives it.
struct BossPanels : uitest::UiTest {
  std::shared_ptr<vantrel::ui::AtlasArray> atlases = std::make_shared<vantrel::ui::AtlasArray>();
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<playtest::PlayedLevel> game;
  std::shared_ptr<PanelsScreen> screen;

  void SetUp() override {
    UiTest::SetUp();
    // "panel" covers rows 0 to 9 and "nine" starts at row 16, so they do not overlap. The scaling
    // grid used in the template, 10 by 10 at 10, 10, is the middle cell of the 30 by 30 "nine".
    atlases->addAtlas(std::make_shared<lumen::textures::TextureAtlas>(
        pixels(64, 64), std::string(R"(<TextureAtlas><SubTexture name="panel" x="0" y="0" width="20" height="10"/>)"
                                    R"(<SubTexture name="nine" x="0" y="16" width="30" height="30"/></TextureAtlas>)")));
    library({{"screen.json", SCREEN}});
    // The goal icons' atlas library; with no atlas in it every icon is the placeholder.
    vantrel::loader::AssetManager::addLibrary(BossAIPanelLumen::UI_ATLAS, std::make_shared<vantrel::loader::AssetsLibrary>());
    herotest::addDemoHeroes();
  }
  void TearDown() override {
    // The screen goes first, while the game that injected its panels and the atlases it draws from
    // still exist. It is null if a test did not get as far as creating it.
    if (screen) screen->dispose();
    screen.reset();
    game.reset();
    vantrel::loader::AssetManager::removeLibrary(BossAIPanelLumen::UI_ATLAS);
    herotest::removeDemoHeroes();
    atlases->dispose();
    UiTest::TearDown();
  }
  // The level, then its board screen, whose panels the level's injector fills.
  void open(int number) {
    level = playtest::demoLevel(number);
    game = std::make_unique<playtest::PlayedLevel>(*level, number, 1);
    screen = std::make_shared<PanelsScreen>();
    // The template names textures that are looked up while the screen is being built, so the
    // atlases have to be set before buildOrUpdateUI.
    screen->setAtlasesArr(atlases);
    scene.root->addChild(screen);
    // Remembers the log position so that a failed build prints only the messages it caused.
    const std::size_t mark = logMark();
    // A fatal assertion leaves just this helper, not the calling test, which is why the tests
    // check their panel pointers again.
    ASSERT_TRUE(screen->buildOrUpdateUI(data("screen.json"))) << ::testing::PrintToString(scene.logSince(mark));
  }
  void advance(float seconds) {
    // Runs frames of 0.1 s. The small margin absorbs float rounding in the sum, so that 0.4 s
    // gives four frames and not a fifth.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) game->displayFrame(0.1f);
  }
  std::string text(const char* path) const {
    auto* field = screen->getTextField(path);
    // A missing field yields a text that matches no expected count, so the check fails legibly
    // where a null pointer would crash.
    return field ? field->text() : "<none>";
  }
  bool shown(const char* path) const {
    auto* element = screen->getElement(path);
    // A missing element reads as not shown.
    return element && element->visible();
  }
};

TEST_F(BossPanels, TheOpponentPanelFollowsBothSidesCountsAndTurnsThroughAPlayedLevel) {
  open(OPPONENT_LEVEL);
  BossAIPanelLumen* panel = screen->_bossAIPanel.get();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->playerProgress(), nullptr);
  // The template has already created the panel and its bars; injection now connects it to the
  // running level.
  game->injector->injectInto(screen->_bossAIPanel);
  // The level starts: the board screen shows every panel's counters.
  panel->updateCounters();
  auto* opponent = game->factory->bossAIController;
  ASSERT_NE(opponent, nullptr);

  // The board screen's part: counters on every change, heroes on every turn.
  std::vector<std::string> turns;
  // Both listeners capture locals of this test by reference, so they have to be removed before it
  // returns.
  auto onCount = foundation::events::EventListener::lambda([&](foundation::events::Event&) { panel->updateCounters(); });
  auto onTurn = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    auto* event = dynamic_cast<vantrel::graphics::M3GameEvent*>(&e);
    // An event of another class or with other data leaves change null and is ignored.
    auto change = event ? event->data().as<vantrel::game::data::ChangeHeroesEventData>() : nullptr;
    if (!change) return;
    turns.push_back(change->to);
    panel->changeHero(change->to);
  });
  game->dispatcher->addEventListener(vantrel::game::core::controllers::bossFight::BossAIController::BOSS_AI_COUNT_CHANGE,
                                     onCount);
  game->onCascadeEnd = [&] { panel->updateCounters(); };
  game->dispatcher->addEventListener(vantrel::game::timeline::actions::view::ChangeHeroesAction::CHANGE_HEROES, onTurn);

  // Each side's holder stands in its element with its own hero; the player has the first turn.
  auto* player = panel->protagonist()->heroContainer();
  auto* boss = panel->antagonist()->heroContainer();
  ASSERT_TRUE(player && boss);
  EXPECT_EQ(player->currentCharacter(), HeroEvent::PROTAGONIST);
  EXPECT_EQ(boss->currentCharacter(), HeroEvent::ANTAGONIST);
  EXPECT_TRUE(player->active());
  EXPECT_FALSE(boss->active());
  // One icon for each side's goal.
  EXPECT_EQ(panel->playerRequirementContainer()->numChildren(), 1);
  EXPECT_EQ(panel->bossRequirementContainer()->numChildren(), 1);

  const int userTotal = opponent->userTotal(), bossTotal = opponent->bossTotal();
  ASSERT_GT(userTotal, 0);
  ASSERT_GT(bossTotal, 0);
  // Compares the panel with the controller and then the display with the panel, side by side. With
  // a total of 10, a count of 4 must show "4/10", the open background and a bar at 0.4. A count of
  // 12 must give "10/10", the done background, a hidden text and a bar at 1.
  const auto expectShown = [&] {
    EXPECT_EQ(panel->userCount(), opponent->userCount());
    EXPECT_EQ(panel->bossCount(), opponent->bossCount());
    struct Side {
      const char* element;
      int count, total;
      BossAIProgressBar* bar;
    };
    for (const Side& side : {Side{"FightProgress.goalElement_player", panel->userCount(), userTotal, panel->playerProgress()},
                             Side{"FightProgress.goalElement_boss", panel->bossCount(), bossTotal, panel->bossProgress()}}) {
      SCOPED_TRACE(side.element);
      const std::string e = side.element;
      const bool done = side.count >= side.total;
      EXPECT_EQ(text((e + ".tfCount").c_str()),
                std::to_string(std::min(side.count, side.total)) + "/" + std::to_string(side.total));
      EXPECT_EQ(shown((e + ".ItemDoneBg").c_str()), done);
      EXPECT_EQ(shown((e + ".CountItemBg").c_str()), !done);
      EXPECT_EQ(shown((e + ".tfCount").c_str()), !done);
      // Without the cast the division would be between integers, and 4 of 10 would come out as 0.
      EXPECT_DOUBLE_EQ(side.bar->curProgress(), std::min(1.0, static_cast<double>(side.count) / side.total));
    }
  };
  game->settle();
  expectShown();
  vantrel::game::generators::RandomGenerator choice;
  choice.initSeed(3);
  for (int n = 0; n < 12 && game->status() == 0; ++n) {
    // Random moves are for the player only. On the opponent's turn settling lets it play, and that
    // uses up one of the twelve rounds.
    if (!game->field->player) {
      game->settle();
      continue;
    }
    if (!game->playRandomMove(choice)) break;
    game->settle();
    // Gives the turn change time to finish, so that the hero's scale below has reached its end
    // value.
    advance(1);
    SCOPED_TRACE("move " + std::to_string(n));
    expectShown();
    // Exactly the side whose turn it is stands out.
    const bool playerTurn = turns.empty() || turns.back() == HeroEvent::PROTAGONIST;
    EXPECT_EQ(player->active(), playerTurn);
    EXPECT_EQ(boss->active(), !playerTurn);
    // The hero in turn is enlarged to 1.2 and goes back to 1 while waiting.
    EXPECT_NEAR(player->getCharacterAnimationView()->scaleX(), playerTurn ? 1.2f : 1.0f, 1e-4);
  }
  EXPECT_GT(panel->userCount(), 0) << "the player collected";
  EXPECT_NE(std::find(turns.begin(), turns.end(), HeroEvent::ANTAGONIST), turns.end()) << "the opponent had a turn";
  EXPECT_GT(panel->bossCount(), 0) << "the opponent collected";

  // Goal items landing run the count ahead; one of neither side changes nothing.
  const int before = panel->userCount();
  // Belongs to neither side's list, so the panel has nothing to count it for.
  auto stranger = std::make_shared<vantrel::game::requirements::LevelRequirement>();
  panel->decreaseCounter(stranger);
  EXPECT_EQ(panel->userCount(), before);
  panel->decreaseCounter(opponent->userReq().front());
  // Despite its name, decreaseCounter raises the collected count: 4 becomes 5, since the panel
  // shows items gathered and not items left.
  EXPECT_EQ(panel->userCount(), before + 1);
  // Items flow to the side in turn; combo points to the other side's hero, whose damage plays.
  game->field->player = false;
  // An empty point is the container's own origin, here converted to global coordinates.
  EXPECT_EQ(panel->getTargetPoint(), panel->bossRequirementContainer()->localToGlobal({}));
  game->field->player = true;
  EXPECT_EQ(panel->getTargetPoint(), panel->playerRequirementContainer()->localToGlobal({}));
  // The holder's x and y are in the panel's space, so the panel has to convert them and not the
  // holder.
  EXPECT_EQ(*panel->getProtagonistPoint(), panel->localToGlobal({panel->antagonist()->x(), panel->antagonist()->y()}));
  EXPECT_EQ(*panel->getAntagonistPoint(), panel->localToGlobal({panel->protagonist()->x(), panel->protagonist()->y()}));
  panel->changeHero(HeroEvent::PROTAGONIST);
  // Lets the turn change finish before the combo sets a new hero state.
  advance(1);
  panel->playProtagonistComboAnimation();
  EXPECT_EQ(boss->heroController()->lastStateDesc(), HeroState::BOSS_AI_DAMAGE);
  EXPECT_NE(player->heroController()->lastStateDesc(), HeroState::BOSS_AI_DAMAGE);
  // The dispatcher belongs to the fixture's game and outlives the test body, while the listeners
  // refer to its locals. Removal needs the same listener objects that were added.
  game->dispatcher->removeEventListener(vantrel::game::core::controllers::bossFight::BossAIController::BOSS_AI_COUNT_CHANGE,
                                        onCount);
  game->dispatcher->removeEventListener(vantrel::game::timeline::actions::view::ChangeHeroesAction::CHANGE_HEROES, onTurn);
  game->onCascadeEnd = nullptr;
}

TEST_F(BossPanels, OpponentBarsFillFromTheEdgeTheirLayoutNames) {
  open(OPPONENT_LEVEL);
  game->injector->injectInto(screen->_bossAIPanel);
  BossAIPanelLumen* panel = screen->_bossAIPanel.get();
  struct Case {
    bool portrait;
    const char* player;
    const char* boss;
  };
  // Only the player's bar depends on the orientation: left to right in portrait, top to bottom in
  // landscape. The boss's bar fills from the top in both.
  for (const Case& c : {Case{true, BossAIProgressBar::MODE_LTR, BossAIProgressBar::MODE_TTB},
                        Case{false, BossAIProgressBar::MODE_TTB, BossAIProgressBar::MODE_TTB}}) {
    repository->isPortrait(c.portrait);
    // The bars take their mode from the orientation in this call, so it comes after the flag has
    // been set.
    panel->onTemplateChanged();
    EXPECT_EQ(panel->playerProgress()->mode(), c.player);
    EXPECT_EQ(panel->bossProgress()->mode(), c.boss);
  }
  // The fill image (20 x 10) moved into a clipping sprite where it stood.
  BossAIProgressBar* bar = panel->playerProgress();
  ASSERT_NE(bar->foreContainer(), nullptr);
  EXPECT_FLOAT_EQ(bar->foreContainer()->x(), 5);
  EXPECT_FLOAT_EQ(bar->foreContainer()->y(), 6);
  struct Clip {
    const char* mode;
    foundation::geom::Rectangle rect;
  };
  // A quarter of the 20 by 10 image is 5 wide or 2.5 high. Filling from the right starts at 20 - 5
  // = 15, and from the bottom at 10 - 2.5 = 7.5. An unknown mode does not clip, whatever the
  // progress.
  for (const Clip& c : {Clip{BossAIProgressBar::MODE_LTR, {0, 0, 5, 10}}, Clip{BossAIProgressBar::MODE_RTL, {15, 0, 5, 10}},
                        Clip{BossAIProgressBar::MODE_TTB, {0, 0, 20, 2.5f}}, Clip{BossAIProgressBar::MODE_BTT, {0, 7.5f, 20, 2.5f}},
                        Clip{"sideways", {0, 0, 20, 10}}}) {
    SCOPED_TRACE(c.mode);
    bar->setMode(c.mode);
    // Progress is 0.25 from the first round on, so the clip has to follow a new mode even when the
    // value stays the same. Without animation it can be checked at once.
    bar->setProgress(0.25, false);
    EXPECT_EQ(bar->clipRectangle(), c.rect);
    EXPECT_EQ(*bar->foreContainer()->clipRect(), c.rect);
  }
  // An animated value is tweened over 0.8 s; asking it again starts nothing new; progress stops at 1.
  bar->setMode(BossAIProgressBar::MODE_LTR);
  bar->setProgress(3, true);
  // curProgress is the target, already limited from 3 to 1, while progessValue is what the bar
  // shows on its way there from 0.25.
  EXPECT_DOUBLE_EQ(bar->curProgress(), 1);
  advance(0.4f);
  const double halfway = bar->progessValue();
  EXPECT_GT(halfway, 0.25);
  EXPECT_LT(halfway, 1);
  // By the end of the next step 0.9 s have passed since the first request, enough for its tween.
  // Had this call restarted it, only 0.5 of 0.8 s would be over and the value would still be below
  // 1.
  bar->setProgress(1, true);
  advance(0.5f);
  EXPECT_DOUBLE_EQ(bar->progessValue(), 1);
  EXPECT_FLOAT_EQ(bar->clipRectangle().width, 20);
}

TEST_F(BossPanels, TheBossBarShowsWhatIsLeftOfTheBossThroughAPlayedLevel) {
  open(BOSS_LEVEL);
  BossProgressBar* bar = screen->_bossProgressbar.get();
  ASSERT_NE(bar, nullptr);
  game->injector->injectInto(screen->_bossProgressbar);
  // From its first layout until the first count: 0 %, the bar hidden; no goal, no update.
  EXPECT_EQ(text("BossProgressBar.tfCount"), "0%");
  // Without a requirement this must return quietly and leave the bar as it was.
  bar->updateCounters();
  EXPECT_EQ(bar->requirement(), nullptr);
  // Picks the boss goal out of the level's whole list of requirements.
  bar->setRequirements(game->input->requirements);
  ASSERT_NE(bar->requirement(), nullptr);
  EXPECT_EQ(bar->requirement()->getType(), "boss_fight");
  bar->setRequirements({});
  ASSERT_NE(bar->requirement(), nullptr) << "a list without the boss keeps the goal";

  // Full width is 267 and the least is 35, so the floor applies up to 13 %: 13 % would be 34.71
  // and becomes 35, while 14 % gives 37.38.
  const auto barWidth = [](int percents) { return std::max(percents / 100.0 * 267, 35.0); };
  bar->updateCounters();
  // The bar moves to its new size over time, so its width is measured after a few frames.
  advance(0.4f);
  EXPECT_EQ(bar->percents(), 100);
  EXPECT_EQ(text("BossProgressBar.tfCount"), "100%");
  EXPECT_FLOAT_EQ(bar->bar()->width(), 267);
  vantrel::game::generators::RandomGenerator choice;
  choice.initSeed(2);
  int last = 100;
  for (int n = 0; n < 15 && game->status() == 0 && game->playRandomMove(choice); ++n) {
    game->settle();
    // This test hooks no count events, so the bar is told to read the counter after each move.
    bar->updateCounters();
    advance(0.4f);
    SCOPED_TRACE("move " + std::to_string(n));
    const int need = bar->requirement()->getCount();
    const int done = game->factory->lCController->getCount(*bar->requirement(), game->counter);
    // Multiplying before the integer division keeps the share from collapsing to 0. The share done
    // is rounded down and what is left therefore up: 1 of 300 still shows 100, and 100 of 300
    // shows 67.
    EXPECT_EQ(bar->percents(), 100 - std::min(done, need) * 100 / need);
    EXPECT_LE(bar->percents(), last) << "the boss only loses";
    last = bar->percents();
    EXPECT_EQ(text("BossProgressBar.tfCount"), std::to_string(last) + "%");
    EXPECT_EQ(bar->bar()->visible(), last > 0);
    if (last > 0) {
      EXPECT_NEAR(bar->bar()->width(), barWidth(last), 1e-3);
    }
  }
  EXPECT_LT(last, 100) << "the moves hurt the boss";

  // Written counts: the least size at 1 %, hidden at 0 %, a count past the goal held at it.
  const int need = bar->requirement()->getCount();
  struct Case {
    int count;
    int percents;
  };
  // With a need of 300 the second row writes 297, which is 99 % done and leaves 1. This row needs
  // a goal of at least 100; below that need / 100 is 0 and nothing would be left.
  for (const Case& c : {Case{0, 100}, Case{need - need / 100, 1}, Case{need, 0}, Case{need * 2, 0}}) {
    SCOPED_TRACE(c.count);
    bar->count(c.count);
    advance(0.4f);
    EXPECT_EQ(bar->percents(), c.percents);
    // The count reads back limited: writing twice the need gives the need.
    EXPECT_EQ(bar->count(), std::min(c.count, need));
    EXPECT_EQ(bar->getNeed(), need);
    EXPECT_EQ(text("BossProgressBar.tfCount"), std::to_string(c.percents) + "%");
    EXPECT_EQ(bar->bar()->visible(), c.percents > 0);
    if (c.percents > 0) {
      EXPECT_NEAR(bar->bar()->width(), barWidth(c.percents), 1e-3);
    }
  }
  // A goal of nothing is met: no share left, no division by zero.
  EXPECT_EQ(bar->get_percents(0, 0), 0);
  // In portrait the bar grows in height.
  repository->isPortrait(true);
  // A count of zero means the whole boss is left, so the bar must have its full portrait length of
  // 250. Writing the count after the flag is set makes the bar lay itself out again.
  bar->count(0);
  advance(0.4f);
  EXPECT_FLOAT_EQ(bar->bar()->height(), 250);
}

TEST_F(BossPanels, TheBoardHolderPutsItsHeroInItsPersonContainer) {
  open(BOSS_LEVEL);
  auto holder = screen->_heroContainer;
  ASSERT_NE(holder, nullptr);
  // The holder gets its hero through injection; the view is checked right after it.
  game->injector->injectInto(holder);
  ASSERT_NE(holder->getCharacterAnimationView(), nullptr);
  EXPECT_EQ(holder->heroType(), HeroEvent::ANTAGONIST);
  EXPECT_EQ(holder->getCharacterAnimationView()->parent(), screen->getElement("CharacterContainer.ContainerPerson"));
  // A library without the skeleton: no hero, nothing to crash on.
  herotest::removeDemoHeroes();
  // "COMMON" exists but is empty, so the library is found and the skeleton is not.
  vantrel::loader::AssetManager::addLibrary("COMMON", std::make_shared<vantrel::loader::AssetsLibrary>());
  holder->changeHero(HeroEvent::PROTAGONIST);
  // The earlier boss view must not linger: a failed change leaves the holder with no view and no
  // stones container, and callers have to expect null from both.
  EXPECT_EQ(holder->getCharacterAnimationView(), nullptr);
  EXPECT_EQ(holder->stonesContainer(), nullptr);
}

}  // namespace
