// The board's booster panel on a small board-screen template: counts that
// follow the player's record unless the panels are frozen, boosters out of
// the game, locks, the highlight of the booster in use (with the demo pack's
// glow clip), presses sent on the level's bus and the wiggle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../widgets/WidgetsFixture.h"
#include "animation/support/RigBundle.h"
#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/misc/IRandomSource.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/booster/BoosterData.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/booster/BoostersPanel.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"

using vantrel::booster::BoosterButton;
using vantrel::booster::BoostersPanel;

namespace boosterpaneltest {

// Smallest screen that can hold the panel: one field, filled from the template when the UI is
// built.
class BoardScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<BoostersPanel> _boosters;
};

// Ties the template's sprite "BoostersBlock" to _boosters. The name in the JSON and the one given
// to field() have to agree, and show() asserts that the field was filled.
INJECT_CLASS(BoardScreen, "test.boosterpanel.BoardScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" WIDGET_IG("_boosters", "BoostersBlock", "com.tramlo.vantrel.booster.BoostersPanel") "]}")
    .ctor<>()
    .field("_boosters", &BoardScreen::_boosters);

}  // namespace boosterpaneltest

namespace {

using boosterpaneltest::BoardScreen;
using vantrel::domain::M3Repository;

// Starts without a comma, because it may be the first layer of the content when a button has no
// icon.
#define COUNT_BADGE \
  R"({"type":"sprite","instanceName":"BoosterCount","layers":[)" \
  R"({"type":"text","instanceName":"tfCount","width":40,"height":20,"fontFace":"Demo","align":"left"}]})"
// One booster button as the board screen's templates give it; icon is the
// content's first layer.
#define BUTTON(name, x, icon)                                                                              \
  R"({"type":"button","instanceName":")" name R"(","x":)" x R"(,"layers":[)"                               \
  R"({"type":"sprite","instanceName":"BoosterContent","layers":[)" icon COUNT_BADGE                        \
  R"(,{"type":"sprite","instanceName":"BoosterBtnAdd"}]},)"                                              \
  R"({"type":"sprite","instanceName":"BoosterGlow","visible":false},)"                                   \
  R"({"type":"sprite","instanceName":"ContainerAnimBoosterGlow"}]})"
// The trailing comma belongs to the icon: an empty icon argument then leaves valid JSON, with the
// count badge as first layer.
#define ICON(name) R"({"type":"sprite","instanceName":")" name R"("},)"
// The buttons stand 100 apart and later get faces 80 wide, so a press meets one button only. The
// arguments must be string literals, since the JSON is joined by the preprocessor and compiler.
#define BLOCK(y)                                                                                          \
  R"({"layers":[{"type":"sprite","instanceName":"BoostersBlock","y":)" y R"(,"layers":[)"                 \
  BUTTON("BoosterFireButton", "0", ICON("BoosterIconWand")) "," BUTTON("BoosterSwordButton", "100", ICON("Shadow")) \
  "," BUTTON("BoosterGhostButton", "200", "") "," BUTTON("BoosterCandyButton", "300", "") "]}]}"

// Two variants of one screen: the panel's place differs.
const char* const LANDSCAPE = BLOCK("600");
const char* const PORTRAIT = BLOCK("1000");

// In the same order as BOOSTERS below: the first button belongs to "wand", the third to "move".
const char* const BUTTON_NAMES[] = {"BoosterFireButton", "BoosterSwordButton", "BoosterGhostButton",
                                    "BoosterCandyButton"};
const char* const BOOSTERS[] = {"wand", "paw", "move", "lollipop"};

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are stored.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo pack's own clips, from their source: written once, as painting
// the atlas is slow under the sanitizers.
std::shared_ptr<vantrel::loader::ExtLumenFactory> commonClips() {
  // The static is built on the first call and shared by the tests that follow in this process, so
  // a test must not change it.
  static const auto factory = [] {
    auto common = std::make_shared<vantrel::loader::ExtLumenFactory>();
    common->readGfxObkect(animtest::bundleFromSource(
        readFile(std::filesystem::path(M3_SOURCE_DIR) / "content" / "bundles" / "common.rig")));
    return common;
  }();
  return factory;
}

// Fractions in turn, so that the wiggle's pick is known.
struct Fractions : vantrel::misc::IRandomSource {
  // Has to be filled before the first draw, because the index is taken modulo its size.
  std::vector<double> values;
  std::size_t next = 0;
  double nextDouble() override { return values[next++ % values.size()]; }
  // Scales one fraction to an index: with max 2, 0.49 gives 0 and 0.5 gives 1. A max of 0 returns
  // 0 without using up a fraction.
  int nextInt(int max) override { return max == 0 ? 0 : static_cast<int>(nextDouble() * max); }
};

// Holds a screen with the panel, the level's bus and the list of boosters requested on that bus. A
// test sets counts, calls show(), then acts through the panel or by taps.
struct BoostersPanelTest : widgetstest::WidgetsTest {
  std::shared_ptr<BoardScreen> screen;
  // Not owned: it points into the screen and is set by show().
  BoostersPanel* panel = nullptr;
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::vector<std::string> requests;
  M3Repository* m3 = nullptr;

  void SetUp() override {
    WidgetsTest::SetUp();
    m3 = M3Repository::getInstance();
    // The player starts with an empty booster record, so a booster that a test does not mention
    // counts as 0.
    m3->setUser(foundation::Value::map({{"boosters", foundation::Value::map()}}));
    bus->addEventListener(BoostersPanel::BOOSTER, foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                            // The reference cast throws if something other than a BoosterEvent is
                            // sent under this type, so a wrong event class cannot pass unnoticed.
                            auto& request = dynamic_cast<vantrel::booster::BoosterEvent&>(e);
                            requests.push_back(request.boosterName.empty() ? "<none>" : request.boosterName);
                          }));
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(commonClips());
    vantrel::loader::AssetManager::addLibrary("COMMON", library);
  }
  // The screen is disposed while its asset library and the base fixture still exist; only then are
  // those taken down.
  void TearDown() override {
    if (screen) screen->dispose();
    screen.reset();
    vantrel::loader::AssetManager::removeLibrary("COMMON");
    WidgetsTest::TearDown();
  }
  // Changes the record only. A panel already on screen shows the new counts after
  // dispatchUserUpdate().
  void counts(std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [name, count] : values) m3->user()->boosters()->setCount(name, count);
  }
  // The board screen built, its panel given the level's bus by the level injector.
  void show(const char* json = LANDSCAPE) {
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    library({{"landscape.json", LANDSCAPE}, {"portrait.json", PORTRAIT}, {"screen.json", json}});
    screen = std::make_shared<BoardScreen>();
    scene.root->addChild(screen);
    // Marks the log so that a failed build reports just the lines it wrote itself.
    const auto mark = logMark();
    const bool built = screen->buildOrUpdateUI(data("screen.json"));
    if (!built)
      for (const auto& line : scene.logSince(mark)) ADD_FAILURE() << line;
    ASSERT_TRUE(built);
    ASSERT_TRUE(screen->_boosters);
    panel = screen->_boosters.get();
    // Injection follows the build, because the panel does not exist before it. Without the bus the
    // presses would have nowhere to be sent.
    inject::Injector injector;
    injector.map<foundation::events::IEventDispatcher>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(bus)));
    injector.injectInto(screen->_boosters);
    // Something to hit: an 80 x 80 face on every button.
    for (const char* name : BUTTON_NAMES)
      if (auto* button = screen->getContainer(std::string("BoostersBlock.") + name))
        button->addChildAt(std::make_shared<lumen::display::Quad>(80, 80), 0);
  }
  BoosterButton& button(const std::string& booster) const {
    BoosterButton* b = panel->getBoosterButton(booster);
    EXPECT_TRUE(b) << booster;
    return *b;
  }
  std::string shown(const std::string& booster) const { return button(booster).tfCount->text(); }
  // Bounds are taken in stage coordinates, as the tap needs them. The point 10 units inside the
  // corner lies on the 80 x 80 face, even when the button is shrunk to 0.8.
  void press(const std::string& booster) {
    const foundation::geom::Rectangle r = button(booster).getBounds(&scene.stage());
    tap(r.x + 10, r.y + 10);
  }
  // Advances in steps of 1/60 s, so 0.2 s is about 12 frames. The float sum can add one more, so
  // callers leave some room around a tween's end.
  void frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.f / 60) scene.frame(1.0 / 60);
  }
};

// Follows one panel through three phases: following the record, frozen, and following again. The
// bonusMoves count has no button and must not disturb the others.
TEST_F(BoostersPanelTest, CountsFollowTheRecordButAFreezeHoldsThemUntilTheUnfreeze) {
  counts({{"wand", 1}, {"paw", 0}, {"move", 3}, {"lollipop", 2}, {"bonusMoves", 5}});
  show();
  EXPECT_EQ(shown("wand"), "1");
  EXPECT_EQ(shown("move"), "3");
  // A count of 0 offers the shop instead of a number.
  EXPECT_TRUE(button("paw").addButton->visible());
  EXPECT_FALSE(button("paw").boosterCount->visible());
  EXPECT_FALSE(button("move").addButton->visible());
  EXPECT_TRUE(button("move").boosterCount->visible());

  counts({{"wand", 2}, {"paw", 4}});
  m3->dispatchUserUpdate();
  EXPECT_EQ(shown("wand"), "2");
  EXPECT_EQ(shown("paw"), "4");
  EXPECT_FALSE(button("paw").addButton->visible());

  vantrel::domain::UIEvent freeze(vantrel::domain::UIEvent::FREEZE_PANELS);
  m3->dispatchEvent(freeze);
  counts({{"wand", 1}, {"paw", 0}});
  // The update is still sent during the freeze; the panel has to ignore it and keep 2 and 4
  // although the record now says 1 and 0.
  m3->dispatchUserUpdate();
  EXPECT_EQ(shown("wand"), "2") << "frozen while the request runs";
  EXPECT_EQ(shown("paw"), "4");
  vantrel::domain::UIEvent unfreeze(vantrel::domain::UIEvent::UNFREEZE_PANELS);
  // No user update is sent after this, so the new counts can only come from the panel reading the
  // record on the unfreeze.
  m3->dispatchEvent(unfreeze);
  EXPECT_EQ(shown("wand"), "1") << "the counts changed meanwhile show at once";
  EXPECT_TRUE(button("paw").addButton->visible());
  counts({{"wand", 7}});
  m3->dispatchUserUpdate();
  EXPECT_EQ(shown("wand"), "7") << "following again";

  // Names without a button change nothing; the tutorial's test counts show.
  panel->setText("bonusMoves", 9);
  panel->setText("lollipop", 8);
  // The record says 2, so 8 shows that setText() writes the label without consulting it.
  EXPECT_EQ(shown("lollipop"), "8");
}

TEST_F(BoostersPanelTest, PressesSendTheBoosterOnTheLevelBusOnlyWhileTheButtonsAreEnabled) {
  counts({{"wand", 1}});
  show();
  // The buttons take presses straight after the build, with no call to enableButtons().
  for (const char* booster : BOOSTERS) press(booster);
  EXPECT_EQ(requests, (std::vector<std::string>{"wand", "paw", "move", "lollipop"}))
      << "counts of 0 are the controller's business";

  requests.clear();
  panel->enableButtons();
  panel->enableButtons();
  press("wand");
  EXPECT_EQ(requests, (std::vector<std::string>{"wand"})) << "enabling twice adds no second listener";

  requests.clear();
  panel->disableButtons();
  // Disabling twice is undone by the single enableButtons() below: the state is a flag in effect,
  // not a count.
  panel->disableButtons();
  for (const char* booster : BOOSTERS) press(booster);
  EXPECT_TRUE(requests.empty()) << "the board is busy";
  panel->enableButtons();

  // Locking comes after the buttons were enabled, and still takes "paw" out while "move" goes on
  // sending.
  panel->setLockedBoosters({"paw"}, "paw");
  press("paw");
  press("move");
  EXPECT_EQ(requests, (std::vector<std::string>{"move"})) << "a locked button is disabled";
}

TEST_F(BoostersPanelTest, BoostersOutOfTheGameStayHiddenAndTakeNoPresses) {
  // "wand" is absent from the configuration: it unlocks at level 0.
  m3->setBoostersAvailability(foundation::Value::map({{"lollipop", foundation::Value(9999)}, {"paw", foundation::Value(20)}}));
  counts({{"lollipop", 3}});
  show();
  EXPECT_TRUE(button("wand").visible());
  EXPECT_TRUE(button("paw").visible());
  EXPECT_FALSE(button("lollipop").visible());
  // Index 3 is the lollipop, the last in the panel's order.
  EXPECT_FALSE(panel->boosterMap()[3]->exists());

  // Clearing the locks, showing and selecting are each tried, since any of them could bring the
  // button back.
  panel->setLockedBoosters({}, "");
  panel->setBoosterVisible("lollipop", true);
  panel->setBoosterSelected("lollipop", true);
  EXPECT_FALSE(button("lollipop").visible()) << "never shown";
  EXPECT_FALSE(button("lollipop").glow->visible()) << "never highlighted";
  button("lollipop").setVisible(true);  // even when its button shows, the panel does not listen to it
  press("lollipop");
  EXPECT_TRUE(requests.empty());
  // The lollipop has 3 and the others 0, so leaving it out empties the list of candidates.
  panel->animateBooster();
  EXPECT_EQ(panel->currentBoosterAnimating(), nullptr) << "the only booster held is out of the game";
}

TEST_F(BoostersPanelTest, LockedBoostersShowDisabledWithoutTheirContent) {
  show();
  // The second argument names the next booster to unlock. This panel treats it like the other
  // locked one: "lollipop" stays visible too, unlike in the base panel tested further down.
  panel->setLockedBoosters({"paw", "lollipop"}, "paw");
  for (const auto& [booster, locked] : {std::pair{"wand", false}, {"paw", true}, {"move", false}, {"lollipop", true}}) {
    SCOPED_TRACE(booster);
    EXPECT_TRUE(button(booster).visible());
    EXPECT_EQ(button(booster).enabled(), !locked);
    EXPECT_EQ(button(booster).content->visible(), !locked);
  }
  // The list keeps the panel's order and leaves out the locked names.
  EXPECT_EQ(panel->unlockedBoosters(), (std::vector<std::string>{"wand", "move"}));

  panel->setLockedBoosters({}, "");
  EXPECT_TRUE(button("paw").enabled());
  EXPECT_TRUE(button("paw").content->visible()) << "unlocked on a later level";
}

// The base panel over a list of its own: locked boosters hide, except the
// next one to unlock, which shows locked.
class RowPanel : public vantrel::booster::BoostersPanelLumen {
 public:
  // The base class reaches its boosters through this virtual method, so overriding it is enough to
  // run the base rules on buttons made by hand.
  const BoosterMap& boosterMap() const override { return row; }
  BoosterMap row;
};

TEST_F(BoostersPanelTest, TheBasePanelHidesLockedBoostersButTheNextToUnlock) {
  RowPanel row;
  std::vector<std::shared_ptr<BoosterButton>> buttons;
  for (const char* booster : BOOSTERS) {
    auto b = std::make_shared<BoosterButton>();
    b->content = std::make_shared<lumen::display::Sprite>();
    b->addChild(b->content);
    buttons.push_back(b);
    row.row.push_back(std::make_shared<vantrel::booster::BoosterData>(booster, b, true));
  }
  row.setLockedBoosters({"paw", "move", "lollipop"}, "move");
  // Both arrays follow the order of BOOSTERS. Hidden boosters remain enabled; only "move", which
  // is locked but shown, is disabled.
  const bool shown[] = {true, false, true, false}, enabled[] = {true, true, false, true};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(BOOSTERS[i]);
    EXPECT_EQ(buttons[i]->visible(), shown[i]);
    EXPECT_EQ(buttons[i]->enabled(), enabled[i]);
  }
  EXPECT_EQ(row.unlockedBoosters(), (std::vector<std::string>{"wand"}));
}

TEST_F(BoostersPanelTest, TheBoosterInUseGlowsWhileTheOthersShrinkAndSurvivesATemplateSwitch) {
  show();
  panel->setBoosterSelected("wand", true);
  // Long enough for the shrinking to 0.8 to finish, so exact end values can be compared.
  frames(0.2f);
  for (const char* booster : BOOSTERS) {
    SCOPED_TRACE(booster);
    const bool inUse = std::string(booster) == "wand";
    EXPECT_FLOAT_EQ(button(booster).scaleX(), inUse ? 1.f : 0.8f);
    EXPECT_FLOAT_EQ(button(booster).scaleY(), inUse ? 1.f : 0.8f);
    EXPECT_EQ(button(booster).glow->visible(), inUse);
    // The glow clip is added to the button in use alone; the others' containers stay empty.
    EXPECT_EQ(button(booster).animGlow->numChildren(), inUse ? 1 : 0);
  }
  vantrel::loader::RigAnimationClip* clip = button("wand").animation();
  ASSERT_TRUE(clip) << "the pack's glow";
  EXPECT_EQ(clip->lastAnimationPlayed(), "AnimBoosterGlow");
  // Selecting again must keep the running clip, which the unchanged pointer shows.
  panel->setBoosterSelected("wand", true);
  EXPECT_EQ(button("wand").animation(), clip) << "one glow at a time";

  // The rotated screen builds its template anew: the highlight comes back.
  ASSERT_TRUE(screen->buildOrUpdateUI(data("portrait.json")));
  // The rebuilt buttons need time to shrink again before their scale is compared.
  frames(0.2f);
  EXPECT_TRUE(button("wand").glow->visible());
  EXPECT_FLOAT_EQ(button("paw").scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(button("wand").scaleX(), 1.f);

  panel->setBoosterSelected("wand", false);
  // Stops partway through the return to full size. Together with the next 0.1 s it makes 0.15 s,
  // by which time the scale must be back at 1.
  frames(0.05f);
  EXPECT_LT(button("paw").scaleX(), 1.f) << "tweened, not set";
  frames(0.1f);
  for (const char* booster : BOOSTERS) {
    SCOPED_TRACE(booster);
    EXPECT_FLOAT_EQ(button(booster).scaleX(), 1.f);
    EXPECT_FALSE(button(booster).glow->visible());
    EXPECT_EQ(button(booster).animGlow->numChildren(), 0);
  }
  EXPECT_EQ(button("wand").animation(), nullptr);
}

TEST_F(BoostersPanelTest, TheWiggleSwingsARandomUnlockedBoosterThePlayerHolds) {
  Fractions fractions;
  show();
  // The panel is handed a plain pointer, so the fractions have to stay alive while
  // animateBooster() may draw from them.
  panel->random = &fractions;
  // "wand" drops out for its count of 0 and "paw" for its lock, in spite of its 5, which leaves
  // two candidates.
  counts({{"wand", 0}, {"paw", 5}, {"move", 2}, {"lollipop", 1}});
  panel->setLockedBoosters({"paw"}, "");  // held but locked
  struct Case {
    double r;
    const char* expected;
  };
  // Candidates in the panel's order: move, lollipop.
  for (const Case& c : {Case{0.0, "move"}, Case{0.49, "move"}, Case{0.5, "lollipop"}, Case{0.999, "lollipop"}}) {
    SCOPED_TRACE(c.r);
    // With two candidates a fraction r picks index floor(2r): 0.49 gives 0.98 and so "move", 0.5
    // gives 1 and 0.999 gives 1.998, both "lollipop".
    fractions.values = {c.r};
    panel->animateBooster();
    EXPECT_EQ(panel->currentBoosterAnimating(), &button(c.expected));
    // Outlasts the 0.6 s wiggle, so the next case does not start while a button is still swinging.
    frames(0.7f);
  }

  BoosterButton& move = button("move");
  fractions.values = {0.0};
  panel->animateBooster();
  float highest = 0, lowest = 0;
  // 45 frames are 0.75 s, which covers the whole wiggle and some rest after it.
  for (int i = 0; i < 45; ++i) {
    scene.frame(1.0 / 60);
    highest = std::max(highest, move.rotation());
    lowest = std::min(lowest, move.rotation());
  }
  // Rotation is in radians, so the swing is about 30 degrees to each side. The tolerance allows
  // for frames that fall just beside the peak.
  EXPECT_NEAR(highest, 0.52f, 0.02f);
  EXPECT_NEAR(lowest, -0.52f, 0.02f);
  EXPECT_NEAR(move.rotation(), 0.f, 1e-4f) << "back upright after 0.6 s";

  // A highlight stops a running wiggle where it stands.
  panel->animateBooster();
  frames(0.1f);
  const float midSwing = move.rotation();
  // The highlight goes to another booster, which shows that any selection ends the wiggle, not
  // only one of the swinging button.
  panel->setBoosterSelected("wand", true);
  frames(0.3f);
  EXPECT_FLOAT_EQ(move.rotation(), midSwing);
  // Without this the comparison above would also hold for a button that had never moved.
  EXPECT_NE(midSwing, 0.f);

  panel->setBoosterSelected("wand", false);
  counts({{"move", 0}, {"lollipop", 0}});
  // The stopped wiggle left the button tilted, so it is set upright by hand; otherwise the check
  // for 0 below would fail for that reason.
  move.rotation(0);
  // Only "paw" still has a count, and it is locked, so both calls find no candidate and must
  // return without starting anything.
  panel->animateBooster();
  panel->animateBooster();
  frames(0.1f);
  EXPECT_EQ(move.rotation(), 0.f) << "nothing held: nothing wiggles";
  EXPECT_EQ(button("lollipop").rotation(), 0.f);
}

TEST_F(BoostersPanelTest, TheTutorialAndTheRewardsFindTheButtonsAndTheirIcons) {
  show();
  const foundation::geom::Rectangle rect = panel->getButtonRect("move");
  // The 200 is the button's x in the template. The block itself lies at y 600, so a y of 0 shows
  // that the block's offset is left out.
  EXPECT_FLOAT_EQ(rect.x, 200.f) << "in the panel's coordinates";
  EXPECT_FLOAT_EQ(rect.y, 0.f);
  EXPECT_FLOAT_EQ(rect.width, 80.f);
  // An unknown booster gives a 1 x 1 rectangle at the origin, so callers get a usable rectangle
  // without a check. The lookups below answer with null or an empty string instead.
  EXPECT_EQ(panel->getButtonRect("bonusMoves"), foundation::geom::Rectangle(0, 0, 1, 1));
  EXPECT_EQ(panel->getBoosterButton("bonusMoves"), nullptr);
  EXPECT_EQ(panel->getBoosterByButtonName("BoosterGhostButton"), "move");
  EXPECT_EQ(panel->getBoosterByButtonName("Nothing"), "");

  EXPECT_EQ(button("wand").getTargetIcon()->name(), "BoosterIconWand");
  // The first layer of "paw" is named "Shadow", and "move" has no layer before its count badge.
  // Both fall back to the whole content sprite, so a target is still returned.
  EXPECT_EQ(button("paw").getTargetIcon(), button("paw").content.get()) << "no child named as an icon";
  EXPECT_EQ(button("move").getTargetIcon(), button("move").content.get());
}

}  // namespace
