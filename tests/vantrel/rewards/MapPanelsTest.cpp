// The map's resource panels: the lives panel's count and time, the freeze
// around a reward animation, the sale flag for players who never paid, and
// the taps on the panels (on the map and on the reward overlay, also through
// the wait view).
#include <algorithm>

#include "RewardLayerFixture.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/ui/map/ResourcesPanelLumen.h"

namespace rewardtest {

// The map menu's part that holds the resources panel.
class MapMenuScreen : public vantrel::ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  std::shared_ptr<vantrel::ui::map::ResourcesPanelLumen> _resources;
};

// The name _resources appears in both the metadata and the field call and has to match.
// PanelResources is the instance name that the MENU layout gives the panel.
INJECT_CLASS(MapMenuScreen, "test.rewards.MapMenuScreen", "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"vars":[)" WIDGET_IG("_resources", "PanelResources", "com.tramlo.vantrel.ui.map.ResourcesPanelLumen") "]}")
    .ctor<>()
    .field("_resources", &MapMenuScreen::_resources);

// A dialog manager whose wait view shows while the test says so.
class WaitingDialogs : public testsupport::RecordingDialogManager {
 public:
  // The flag is inherited from the recording manager, so a test can switch the wait view on and
  // off between taps.
  bool isWaitViewVisible() override { return waitScreenVisible; }
};

}  // namespace rewardtest

namespace {

using namespace rewardtest;
using vantrel::domain::UIEvent;
using vantrel::domain::UserEvent;
using vantrel::services::SupportUtil;
using vantrel::ui::map::ResourcesPanelLumen;
using foundation::Value;

// The lives panel at (100, 20) and the coins panel at (300, 20), each with a
// 40 x 40 picture at its origin.
const char* const MENU =
    R"({"layers":[{"type":"sprite","instanceName":"PanelResources","layers":[)"
    R"({"type":"sprite","instanceName":"PanelAddLifes","x":100,"y":20,"layers":[)" RT_IMAGE("IconHeartBg", "icon_heart")
    "," RT_TEXT("tfLifesCount") "," RT_TEXT("tfFull") "," RT_IMAGE("InfinityIcon", "icon_heart") "," RT_IMAGE(
        "ButtonAdd", "icon_heart") "]},"
    R"({"type":"sprite","instanceName":"PanelAddCoins","x":300,"y":20,"layers":[)" RT_IMAGE("IconCoinsBg", "icon_coin")
    "," RT_TEXT("tfCoinsCount") "," RT_IMAGE("ButtonAdd", "icon_coin") "]},"
    R"({"type":"sprite","instanceName":"ContainerSaleFlag","x":500,"y":20}]}]})";

struct MapPanelsTest : RewardLayerTest {
  std::shared_ptr<WaitingDialogs> waiting = std::make_shared<WaitingDialogs>();
  std::shared_ptr<MapMenuScreen> menu;

  void SetUp() override {
    RewardLayerTest::SetUp();
    // The base fixture's pointer and the game's manager must both be this object, or requests
    // would be recorded where the tests do not look.
    dialogs = waiting;
    m3->dialogManager(waiting);
    SupportUtil::sent().clear();
    // The panel remembers statically that it has sent its wait view report. Without this reset an
    // earlier test could use up the one upload that the wait view test expects.
    vantrel::ui::map::CoinsPanelLumen::resetWaitViewReport();
  }
  void TearDown() override {
    // The menu is built on demand, so a test that uses just the overlay has none to dispose. It
    // goes before the base class takes down the scene around it.
    if (menu) {
      menu->removeFromParent();
      menu->dispose();
    }
    menu.reset();
    RewardLayerTest::TearDown();
  }
  ResourcesPanelLumen& resources() {
    // Built on the first call and reused later, so references to its panels stay valid for the
    // whole test.
    if (!menu) menu = WidgetsTest::build<MapMenuScreen>(MENU);
    EXPECT_TRUE(menu->_resources);
    return *menu->_resources;
  }
  void lives(int count, Value extra = Value::map({})) {
    auto data = Value::map({{"lives", Value(count)}, {"maxLives", Value(5)}});
    // Extra keys are written over the defaults, so a caller can add an expiry time or replace the
    // maximum of 5.
    for (const auto& [key, value] : extra.asMap()) data.asMap()[key] = value;
    m3->user()->lives()->parse(data);
    userUpdate();
  }
  void timeToNextLife(double seconds) {
    // Takes the place of the restorer's tick: the panel gets the remaining seconds from the event
    // and does not work them out itself.
    UserEvent event(UserEvent::LIFE_TIME_CHANGED, Value::array({Value(seconds)}));
    m3->dispatchEvent(event);
  }
  static std::string fullText() { return vantrel::resources::T::domainText("treeTop", "btnLives"); }
  std::vector<std::string> requested() const {
    std::vector<std::string> names;
    for (const auto& r : waiting->requests) names.push_back(r.name);
    return names;
  }
};

TEST_F(MapPanelsTest, TheLivesPanelShowsTheCountAndTheTimeToTheNextLife) {
  struct Case {
    const char* what;
    int lives;
    bool unlimited;
    double seconds;  // the restorer's next report; negative: none
    std::string count, full;
  };
  // Seconds are rounded to the nearest whole: 299.6 gives 300 and so 05:00, 3600.2 gives 3600 and
  // so 01:00:00. Rounding up would turn the latter into 01:00:01. The hours part appears from one
  // hour on.
  const std::vector<Case> cases = {
      {"3 of 5, a life in 299.6 s", 3, false, 299.6, "3", "05:00"},
      {"an hour and a fraction", 3, false, 3600.2, "3", "01:00:00"},
      {"59.5 s rounds up to a minute", 3, false, 59.5, "3", "01:00"},
      {"lives missing and no time left", 3, false, 0, "3", "00:00"},
      {"full lives", 5, false, -1, "5", fullText()},
      {"unlimited lives with an hour left", 5, true, 3600.2, "", "01:00:00"},
  };
  auto& panel = *resources()._lifesPanel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lives(c.lives, c.unlimited ? Value::map({{"unlimitedLifeExpirationTime", Value(9e15)}}) : Value::map({}));
    // With full lives no time is reported, so the full text has to come from the lives update
    // alone.
    if (c.seconds >= 0) timeToNextLife(c.seconds);
    EXPECT_EQ(panel._infinity->visible(), c.unlimited);
    EXPECT_EQ(panel._countTf->visible(), !c.unlimited);
    // The count field is hidden for unlimited lives, so its text is left unchecked there.
    if (!c.unlimited) { EXPECT_EQ(panel._countTf->text(), c.count); }
    EXPECT_EQ(panel._full->text(), c.full);
  }
  // The full-lives text follows the language; a time waits for its next tick.
  lives(5);
  // A false text is planted so that the check below passes only if the language change really
  // writes the field again.
  panel._full->text("stale");
  panel.onLangChanged();
  EXPECT_EQ(panel._full->text(), fullText());
  lives(3);
  timeToNextLife(61);
  panel.onLangChanged();
  // A running time stays as it was: 61 s still reads 01:01 and is not replaced by the full-lives
  // text.
  EXPECT_EQ(panel._full->text(), "01:01");
}

TEST_F(MapPanelsTest, PanelsHoldTheirValuesWhileARewardFliesAndShowTheLatestOnRelease) {
  auto& panels = resources();
  auto& coins = *panels._coinsPanel;
  auto& hearts = *panels._lifesPanel;
  lives(3);
  timeToNextLife(120);
  EXPECT_EQ(coins._countTf->text(), "100");

  UIEvent freeze(UIEvent::FREEZE_PANELS);
  m3->dispatchEvent(freeze);
  // The record changes at once while the panels are frozen; just the display is held back, at 100
  // coins, 3 lives and 02:00.
  m3->user()->currency()->coins(250);
  lives(4);
  timeToNextLife(30);
  EXPECT_EQ(coins._countTf->text(), "100");
  EXPECT_EQ(hearts._countTf->text(), "3");
  EXPECT_EQ(hearts._full->text(), "02:00") << "the time holds too";

  UIEvent unfreeze(UIEvent::UNFREEZE_PANELS);
  m3->dispatchEvent(unfreeze);
  // Release shows the value the record holds now, without needing another update event.
  EXPECT_EQ(coins._countTf->text(), "250");
  EXPECT_EQ(hearts._countTf->text(), "4");
  EXPECT_FALSE(coins.frozen());
  // Released, they follow the record again; a second release changes nothing.
  m3->user()->currency()->coins(7);
  userUpdate();
  EXPECT_EQ(coins._countTf->text(), "7");
  // A marker text: if the second release refreshed the panel, it would be overwritten with 7.
  coins._countTf->text("kept");
  m3->dispatchEvent(unfreeze);
  EXPECT_EQ(coins._countTf->text(), "kept");
}

TEST_F(MapPanelsTest, TheSaleFlagWavesOnlyForPlayersWhoNeverPaid) {
  auto& panels = resources();
  auto* flag = panels.saleFlag();
  ASSERT_TRUE(flag) << "the demo pack's SaleFlag";
  EXPECT_EQ(flag->parent(), panels._containerSaleFlag.get());
  EXPECT_FALSE(panels._containerSaleFlag->touchable);
  ASSERT_TRUE(panels.saleText());
  EXPECT_EQ(panels.saleText()->text(), vantrel::resources::T::domainText("shopCoinsDialog", "saleIcon"));
  EXPECT_EQ(panels.saleText()->parent(), flag->getBoneSlot("textSale")) << "the text rides on its bone";

  struct Case {
    const char* what;
    int shopProfileType;
    bool shown;
  };
  // The profile type decides, not the payment as such: 222 hides the flag although that player has
  // not paid, and 31 shows it after a cancelled payment.
  const std::vector<Case> cases = {
      {"not paying, active", 41, true},   {"neutral", 1, true},
      {"paying", 211, false},             {"a paying whale", 221, false},
      {"a whale who has not paid", 222, false}, {"a cancelled payment", 31, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m3->user()->updateShopProfileType(c.shopProfileType);
    EXPECT_EQ(flag->visible(), c.shown);
  }

  // It waves once after 1 to 3 s, then again 1 to 3 s after each wave ends.
  m3->user()->updateShopProfileType(41);
  std::vector<float> starts;
  float t = 0;
  std::string last;
  for (; t < 12; t += 1.f / 60) {
    step();
    // The animation's name alone is not enough, since it stays the current state after the wave
    // has ended; it must also be playing and not complete.
    const bool waving = flag->getCurrentState() == ResourcesPanelLumen::SALE_ANIMATION &&
                        flag->armature()->animation()->isPlaying() && !flag->armature()->animation()->isComplete();
    // Notes a start just on the change from still to waving, so a wave that spans many frames is
    // counted once.
    if (waving && last != "waving") starts.push_back(t);
    last = waving ? "waving" : "still";
  }
  // With the longest pauses, three starts need 9 s plus two wave lengths, which has to fit into
  // the 12 s simulated above.
  ASSERT_GE(starts.size(), 3u);
  // The margin of 0.05 s is about three frames of 1/60 s, since a start is noticed at a frame and
  // not at its exact time.
  EXPECT_GE(starts[0], 0.95f);
  EXPECT_LE(starts[0], 3.05f);
  const float wave = flag->totalTime();
  for (std::size_t i = 1; i < starts.size(); ++i) {
    // Start to start includes the wave itself, so its length is taken off to leave the pause.
    // Starts at 2.0 and 5.5 s with a wave of 1.2 s would mean a pause of 2.3 s.
    EXPECT_GE(starts[i] - starts[i - 1] - wave, 0.9f);
    EXPECT_LE(starts[i] - starts[i - 1] - wave, 3.1f);
  }
}

TEST_F(MapPanelsTest, TapsOnThePanels) {
  auto& panels = resources();
  int triggered = 0;
  // Listens on the menu rather than on a panel, so it counts what the panels pass up to their
  // owner.
  menu->addEventListener(vantrel::ui::constructor::elements::UIElement::TRIGGERED,
                         lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++triggered; }));
  // On the map the coins panel only tells its owner, whose menu opens the shop.
  tap(310, 30);
  // The point (310, 30) lies 10 units inside the picture of the coins panel, which starts at (300,
  // 20).
  EXPECT_EQ(triggered, 1);
  EXPECT_TRUE(requested().empty());
  // The lives panel opens the lives shop first in the queue, without telling.
  tap(110, 30);
  EXPECT_EQ(triggered, 1);
  ASSERT_EQ(requested(), std::vector<std::string>{"ShopLifeTemplate"});
  // The top flag is what puts the shop ahead of other waiting dialogs.
  EXPECT_TRUE(waiting->requests[0].top);
  EXPECT_FALSE(waiting->requests[0].params);
  // Without its add button it ignores taps.
  panels._lifesPanel->hideButton();
  tap(110, 30);
  // Still the one request from the tap before, so the second tap added nothing.
  EXPECT_EQ(requested().size(), 1u);
}

TEST_F(MapPanelsTest, ATapThroughTheWaitViewSendsOneSupportLogARunAndOpensNothing) {
  build();
  // The overlay's own coins panel, not the one on the map: it opens the shop itself instead of
  // leaving that to its owner.
  auto& coins = *overlay->_coinsPanel;
  waiting->waitScreenVisible = true;
  // Log lines from building the overlay come before the mark and are not counted.
  const auto mark = logMark();
  for (int i = 0; i < 3; ++i) coins.triggered();
  const auto lines = scene.logSince(mark);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Click thu wait view") != std::string::npos; }),
            3)
      << "every tap is logged";
  // The limit applies to the upload and not to the log: three taps leave three lines but one
  // report.
  ASSERT_EQ(SupportUtil::sent().size(), 1u) << "one upload with a screenshot, not one a tap";
  EXPECT_EQ(SupportUtil::sent()[0].type, "err");
  EXPECT_TRUE(SupportUtil::sent()[0].withScreenshot);
  EXPECT_TRUE(requested().empty()) << "no dialog";

  // Without the wait view the overlay's coins panel opens the coin shop.
  waiting->waitScreenVisible = false;
  coins.triggered();
  EXPECT_EQ(requested().size(), 1u);
  // A normal tap sends no report, so the count stays at the one from the wait view.
  EXPECT_EQ(SupportUtil::sent().size(), 1u);
}

}  // namespace
