// The reward overlay: flights from a dialog's reward items to the lives and
// coins panels and the booster buttons, the freeze around them, the counts
// changing in the frame an icon lands, completion, the panels-always-shown
// mode, and rewards that cannot fly.
#include <algorithm>

#include "RewardLayerFixture.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/windows/LevelWinDialog.h"
#include "foundation/errors/Error.h"

namespace rewardtest {

// A dialog that shows rewards, as the application injector fills it.
class RewardsDialog : public foundation::Object {
 public:
  INJECT_DECLARE();
  // Declared with the base type, although the application fills it with the overlay that also has
  // booster buttons.
  std::shared_ptr<RewardEffectsLayer> _rewardsLayer;
};

// The JSON marks the variable for injection, and field() ties that name to the C++ member. The two
// names have to agree for the injector to fill it.
INJECT_CLASS(RewardsDialog, "test.rewards.RewardsDialog", nullptr,
             R"({"vars":[{"name":"_rewardsLayer","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.graphics.layers.RewardEffectsLayer"}]})")
    .ctor<>()
    .field("_rewardsLayer", &RewardsDialog::_rewardsLayer);

}  // namespace rewardtest

namespace {

using namespace rewardtest;
using vantrel::domain::UIEvent;

TEST_F(RewardLayerTest, PanelsFreezeForTheFlightAndTheirCountsChangeInTheFrameTheirIconsLand) {
  build();
  auto coinsItem = item(600, 300);
  auto lifeItem = item(800, 300);
  overlay->showRewards({reward("coins", 12, coinsItem), reward("Life", 1, lifeItem)});
  EXPECT_EQ(events, (std::vector<std::string>{UIEvent::FREEZE_PANELS}));
  EXPECT_TRUE(onTop());
  EXPECT_FALSE(overlay->touchable);
  EXPECT_TRUE(dialogs->waitScreenVisible);
  EXPECT_FALSE(dialogs->waitScreenLoader);
  EXPECT_FALSE(dialogs->waitScreenBackground);
  EXPECT_EQ(overlay->flyingIcons(), 6u) << "five of twelve coins, one life";
  // Sparkles are counted per reward, not per icon: two rewards with six icons give 2 x 6 = 12.
  EXPECT_EQ(overlay->flyingParticles(), 12u);

  // The server's answer arrives while the icons fly: the panels hold.
  m3->user()->currency()->coins(112);
  // The record now holds 100 + 12 = 112 coins and 4 lives, so from here on the record and the
  // panels differ until an icon lands.
  m3->user()->lives()->parse(foundation::Value::map({{"lives", foundation::Value(4)}, {"maxLives", foundation::Value(5)}}));
  userUpdate();
  EXPECT_EQ(coinsShown(), "100");
  EXPECT_EQ(livesShown(), "3");

  // In each of these -1 means not seen yet. Only the first frame is kept, because every assignment
  // below tests for a negative value.
  int coinsChanged = -1, livesChanged = -1, firstLanding = -1, lastLanding = -1, unfrozen = -1;
  // Holds the number of icons after the previous frame, so a smaller number means that one landed
  // in this frame.
  std::size_t flying = overlay->flyingIcons();
  // Stops at the completion, or after ten seconds if none comes.
  for (int i = 0; i < 60 * 10 && completes() == 0; ++i) {
    step();
    if (overlay->flyingIcons() < flying && firstLanding < 0) firstLanding = frameNo;
    if (overlay->flyingIcons() == 0 && lastLanding < 0) lastLanding = frameNo;
    flying = overlay->flyingIcons();
    if (coinsShown() == "112" && coinsChanged < 0) coinsChanged = frameNo;
    if (livesShown() == "4" && livesChanged < 0) livesChanged = frameNo;
    if (unfrozen < 0 && std::count(events.begin(), events.end(), UIEvent::UNFREEZE_PANELS) > 0) unfrozen = frameNo;
  }
  // Without this check two values that both stayed at -1 would pass the comparisons below as
  // equal.
  ASSERT_GT(firstLanding, 0);
  EXPECT_EQ(coinsChanged, firstLanding) << "the first coin to land lets the coins panel go";
  EXPECT_EQ(livesChanged, lastLanding) << "the heart flies last, 0.6 s after each of five coins";
  EXPECT_EQ(unfrozen, lastLanding) << "the last landing releases every panel";
  EXPECT_GT(lastLanding, firstLanding);

  // Take-off and landing sounds: the heart leaves 3 s after the coins.
  ASSERT_EQ(sounds->played.size(), 3u);
  EXPECT_EQ(sounds->played[0].id, "buy_gold");
  EXPECT_EQ(sounds->played[1].id, "life_click_fly");
  // The heart waits for the five coin icons ahead of it: 5 x 0.6 s = 3 s, or 180 frames.
  EXPECT_NEAR(sounds->played[1].frame - sounds->played[0].frame, 180, 2);
  // Compares the frame along with the name, so the sound must come in the very frame of the last
  // landing.
  EXPECT_EQ(sounds->played[2], (RecordingSounds::Played{"life_collect", lastLanding}));

  // The loop ended on the completion; another second shows that it is not repeated.
  frames(1);
  EXPECT_EQ(completes(), 1);
  EXPECT_EQ(events.back(), RewardEffectsLayer::COMPLETE);
  EXPECT_EQ(events[events.size() - 2], UIEvent::UNFREEZE_PANELS);
  EXPECT_FALSE(dialogs->waitScreenVisible);
  EXPECT_FALSE(overlay->parent()) << "off the top layer, not disposed";
  EXPECT_EQ(overlay->flyingParticles(), 0u);
  EXPECT_EQ(overlay->numChildren(), 4) << "the panels, the booster block and the button holder; no icon left";
  EXPECT_EQ(overlay->_coinsPanel->alpha(), 0) << "the panels fade out again";
  frames(5);
  EXPECT_EQ(completes(), 1);
}

TEST_F(RewardLayerTest, EachRewardFliesItsIconsToItsTarget) {
  // Set before the overlay is built and before any flight, so 4 is the count the wand's button
  // returns to after each case.
  m3->user()->boosters()->setCount("wand", 4);
  build();
  struct Case {
    const char* name;
    int count;
    std::size_t icons;
    const char* target;  // the panel's or button's name; none: nothing flies
  };
  // A reward flies as many icons as its count, but at least one and at most five: 12 gives 5, 3
  // gives 3, and both 0 and -3 give 1. unlimitedLives flies a single icon although its count is 3.
  // A name without a target flies none.
  const Case cases[] = {
      {"coins", 12, 5, "PanelAddCoins"},   {"coins", 3, 3, "PanelAddCoins"},
      {"coins", -3, 1, "PanelAddCoins"},   {"coin_one", 0, 1, "PanelAddCoins"},
      {"unlimitedLives", 3, 1, "PanelAddLifes"}, {"Life", 2, 2, "PanelAddLifes"},
      {"wand", 2, 2, "BoosterButton"},     {"wand", -2, 1, "BoosterButton"},
      {"mystery", 4, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.count));
    auto* target = overlay->getTarget(c.name);
    // A null target stays null through the cast, so the unknown reward compares as an empty name.
    auto* shown = dynamic_cast<lumen::display::DisplayObject*>(target);
    EXPECT_EQ(shown ? shown->name() : std::string(), c.target ? c.target : "");
    overlay->showRewards({reward(c.name, c.count, item(600, 300))});
    EXPECT_EQ(overlay->flyingIcons(), c.icons);
    if (c.icons > 0) {
      // The first icon lies on top, at the path's start: the item's centre.
      auto* icon = overlay->getChildAt(overlay->numChildren() - 1);
      const auto at = icon->localToGlobal(foundation::geom::Point(0, 0));
      EXPECT_NEAR(at.x, 640, 1);
      EXPECT_NEAR(at.y, 340, 1);
    }
    const bool booster = std::string(c.name) == "wand";
    if (booster) {
      // With 4 in the record, a flying 2 shows as 4 - 2 = 2 until it lands, while -2 takes nothing
      // off and shows 4.
      EXPECT_EQ(overlay->getButtonForBooster("wand")->getBoosterButton()->count(), 4 - std::max(c.count, 0))
          << "the flying amount shows on landing; a negative one is none";
    }
    frames(6);
    EXPECT_EQ(overlay->flyingIcons(), 0u);
    if (booster) {
      EXPECT_EQ(overlay->getButtonForBooster("wand")->getBoosterButton()->count(), 4);
    }
  }
  // One completion per case, including the one in which nothing flies.
  EXPECT_EQ(completes(), static_cast<int>(std::size(cases)));
}

TEST_F(RewardLayerTest, RewardsThatCannotFlyAreSkippedAndTheDialogAlwaysGoesOn) {
  // Both shapes lack the coins panel, so coins have no target whichever template is picked.
  build(NO_COINS, NO_COINS);
  auto flown = item(600, 300);
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<RewardAnimationData>> rewards;
    // Matters only for an empty list. A list whose rewards all fail to fly completes even when
    // this is false.
    bool completeIfEmpty;
    int completes;
    // An empty list freezes nothing, while a list with entries freezes the panels once, even if
    // none of them can fly.
    bool frozen;
  };
  const Case cases[] = {
      {"nothing", {}, true, 1, false},
      {"nothing, the dialog completes the layer itself", {}, false, 0, false},
      {"a reward of no panel", {reward("mystery", 1, flown)}, false, 1, true},
      {"a panel the template lacks", {reward("coins", 5, flown)}, false, 1, true},
      {"no item to fly from", {reward("Life", 1, nullptr)}, false, 1, true},
      {"a booster without a button", {reward("bonusMoves", 1, flown)}, true, 1, true},
      {"one that flies among them", {reward("coins", 5, flown), reward("Life", 1, flown)}, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    // Taken anew for each case, so the logged line has to come from the case that is checked.
    const auto mark = logMark();
    overlay->showRewards(c.rewards, c.completeIfEmpty);
    frames(5);
    EXPECT_EQ(completes(), c.completes);
    EXPECT_EQ(std::count(events.begin(), events.end(), UIEvent::FREEZE_PANELS), c.frozen ? 1 : 0);
    EXPECT_EQ(dialogs->waitScreenVisible, c.completes == 0) << "the wait screen stays until someone completes";
    // Ends the showing the way a dialog would, so the next case does not start under this one's
    // wait screen.
    if (c.completes == 0) overlay->complete();
    if (std::string(c.what) == "a booster without a button") {
      EXPECT_TRUE(logged(mark, "No button for booster bonusMoves"));
    }
  }
  EXPECT_EQ(overlay->flyingIcons(), 0u);
}

TEST_F(RewardLayerTest, ASecondShowingWaitsForTheIconsInFlightAndCompletesOnItsOwn) {
  build();
  overlay->showRewards({reward("coins", 12, item(600, 300))});
  frames(0.1f);
  overlay->showRewards({reward("Life", 1, item(800, 300))});
  // The five coin icons are still in flight, and the life adds the sixth.
  EXPECT_EQ(overlay->flyingIcons(), 6u);
  frames(8);
  // One completion for each showing; the second does not merge into the first.
  EXPECT_EQ(completes(), 2);
  ASSERT_GE(sounds->played.size(), 2u);
  EXPECT_EQ(sounds->played[1].id, "life_click_fly");
  // The second showing starts about 6 frames after the first, and its heart then waits 5 x 0.6 s =
  // 180 frames for the icons ahead of it, so 186 frames lie between the two sounds.
  EXPECT_NEAR(sounds->played[1].frame - sounds->played[0].frame, 6 + 180, 2) << "3.0 s after its own start";
}

TEST_F(RewardLayerTest, AResizeDuringAFlightStopsItAndCompletesAtOnce) {
  build();
  overlay->showRewards({reward("coins", 4, item(600, 300)), reward("Life", 1, item(800, 300))});
  frames(0.2f);
  // Kept for the end of the test, where the six seconds that follow must not have added a sound.
  const std::size_t soundsBefore = sounds->played.size();
  stage(720, 1280);
  foundation::events::Event resize(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
  repository->resizer()->dispatchEvent(resize);
  // No frame is stepped between the event and these checks, so the flights end and the layer
  // completes within the dispatch itself.
  EXPECT_EQ(completes(), 1);
  EXPECT_EQ(overlay->flyingIcons(), 0u);
  EXPECT_EQ(overlay->flyingParticles(), 0u);
  EXPECT_EQ(overlay->numChildren(), 4) << "images and particles gone";
  EXPECT_FALSE(dialogs->waitScreenVisible);
  EXPECT_EQ(events.back(), RewardEffectsLayer::COMPLETE);
  frames(6);
  EXPECT_EQ(completes(), 1) << "the pending completion was called off";
  EXPECT_EQ(sounds->played.size(), soundsBefore) << "no landing of the stopped flights";
}

TEST_F(RewardLayerTest, BoosterRewardsTakeTheirPlaces) {
  build();
  // Shows one of each named booster and reads the places before a frame has passed. A place counts
  // from 1, and -1 stands for a hidden button.
  const auto place = [this](std::initializer_list<const char*> names) {
    RewardEffectsLayer::Rewards rewards;
    for (const char* name : names) rewards.push_back(reward(name, 1, item(600, 300)));
    overlay->showRewards(rewards);
    std::vector<int> places;
    for (const char* name : names) {
      auto* button = overlay->getButtonForBooster(name);
      places.push_back(button->visible() ? overlay->containerOf(button) : -1);
    }
    // Ends the showing at once, so the next call places its buttons afresh. Each call adds one
    // completion.
    overlay->forceComplete();
    return places;
  };
  EXPECT_EQ(place({"paw"}), (std::vector<int>{1})) << "outside a level the first booster takes the first place";
  // Outside a level the places follow the order of the list, not the kind of booster, and there
  // are only four.
  EXPECT_EQ(place({"makeSuper", "wand", "lollipop", "paw", "explodeSquare"}), (std::vector<int>{1, 2, 3, 4, -1}))
      << "a fifth booster stays hidden in the holder";
  m3->currentStateName("level_state");
  EXPECT_EQ(place({"paw"}), (std::vector<int>{2})) << "in a level a board booster keeps its board place";
  // In a level lollipop keeps place 4 even though it comes first in the list, and makeSuper, which
  // has no place on the board, stays hidden.
  EXPECT_EQ(place({"lollipop", "makeSuper"}), (std::vector<int>{4, -1}));

  // The hidden fifth still flies to its button's place.
  m3->currentStateName("map_state");
  overlay->showRewards({reward("wand", 1, item(0, 0)), reward("paw", 1, item(0, 0)), reward("move", 1, item(0, 0)),
                        reward("lollipop", 1, item(0, 0)), reward("makeSuper", 1, item(0, 0))});
  EXPECT_EQ(overlay->flyingIcons(), 5u);
  frames(6);
  // Four from the calls of place() above and one from this showing.
  EXPECT_EQ(completes(), 5);

  // With manual correction off the counts are shown as they are.
  m3->user()->boosters()->setCount("paw", 3);
  // With the correction on, the button would show 3 - 2 = 1 while the icons fly; now it shows 3
  // from the start.
  overlay->disableManualCorrection(true);
  overlay->showRewards({reward("paw", 2, item(600, 300))});
  EXPECT_EQ(overlay->getButtonForBooster("paw")->getBoosterButton()->count(), 3);
  frames(4);
  EXPECT_FALSE(overlay->isManualCorrectionDisabled()) << "completing switches it on again";
}

TEST_F(RewardLayerTest, ThePanelsCanStayShownAboveADialog) {
  build();
  overlay->showCoinsAndLifes(true, true, false, true, "RetryDialog");
  EXPECT_TRUE(onTop());
  EXPECT_TRUE(overlay->touchable);
  EXPECT_EQ(overlay->_lifesPanel->alpha(), 1);
  EXPECT_FALSE(overlay->_lifesPanel->_addButton->visible());
  EXPECT_EQ(overlay->_coinsPanel->alpha(), 0);
  EXPECT_FALSE(overlay->_boosterBlock->touchable);

  // One reward flies to the lives panel, which is shown already, and the other to the coins panel,
  // which has to fade in for it. The checks below tell the two apart afterwards.
  overlay->showRewards({reward("Life", 1, item(600, 300)), reward("coins", 2, item(600, 300))}, false);
  frames(6);
  EXPECT_EQ(completes(), 1) << "also when only a panel that stays shown was flown to";
  EXPECT_TRUE(onTop()) << "stays on screen, touchable";
  EXPECT_TRUE(overlay->touchable);
  EXPECT_EQ(overlay->_lifesPanel->alpha(), 1);
  EXPECT_EQ(overlay->_coinsPanel->alpha(), 0) << "a panel faded in for a flight fades out again";

  // A new shape keeps what is shown.
  stage(720, 1280);
  foundation::events::Event resize(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
  repository->resizer()->dispatchEvent(resize);
  // The resize has swapped the template, so the panels checked next must have been given their
  // shown state again.
  EXPECT_EQ(overlay->currentTemplate()->name(), RewardEffectsLayer::TEMPLATE_PORTRAIT);
  EXPECT_EQ(overlay->_lifesPanel->alpha(), 1);
  EXPECT_EQ(overlay->_coinsPanel->alpha(), 0);

  // With nothing left to show, the overlay leaves the top layer and the always-shown mode ends.
  overlay->showCoinsAndLifes(false, false, false);
  EXPECT_FALSE(overlay->parent());
  EXPECT_FALSE(overlay->isShowPanelAlways());
}

TEST_F(RewardLayerTest, TheLivesAndCoinsPanelsFollowTheRecordUnlessFrozen) {
  build();
  auto& coins = *overlay->_coinsPanel;
  auto& lives = *overlay->_lifesPanel;
  EXPECT_TRUE(coins.isOnRewardLayer);
  EXPECT_EQ(coins.getTargetIcon()->name(), "IconCoinsBg");
  EXPECT_EQ(lives.getTargetIcon()->name(), "IconHeartBg");
  m3->user()->currency()->coins(0);
  userUpdate();
  EXPECT_EQ(coinsShown(), "0");

  // The event freezes both panels, while unfreeze() below releases just the one it is called on.
  UIEvent freeze(UIEvent::FREEZE_PANELS);
  m3->dispatchEvent(freeze);
  m3->user()->currency()->coins(7);
  m3->user()->lives()->parse(foundation::Value::map({{"lives", foundation::Value(5)}, {"maxLives", foundation::Value(5)}}));
  userUpdate();
  // The record already holds 7 coins and 5 lives; both panels keep the counts from before the
  // freeze.
  EXPECT_EQ(coinsShown(), "0");
  EXPECT_EQ(livesShown(), "3");
  coins.unfreeze();
  EXPECT_EQ(coinsShown(), "7") << "a panel let go shows the latest at once";
  EXPECT_EQ(livesShown(), "3") << "the other one is still frozen";
  UIEvent unfreeze(UIEvent::UNFREEZE_PANELS);
  // Releases the panel that is still frozen, which then catches up without another user update.
  m3->dispatchEvent(unfreeze);
  EXPECT_EQ(livesShown(), "5");
  EXPECT_EQ(lives._full->text(), vantrel::resources::T::domainText("treeTop", "btnLives")) << "full lives";

  // Unlimited lives show their sign instead of the count.
  m3->user()->lives()->parse(foundation::Value::map(
      {{"lives", foundation::Value(5)}, {"maxLives", foundation::Value(5)}, {"unlimitedLifeExpirationTime", foundation::Value(9e15)}}));
  userUpdate();
  EXPECT_TRUE(lives._infinity->visible());
  EXPECT_FALSE(lives._countTf->visible());
  // This record has no expiration time, and that alone ends the unlimited state: the sign goes and
  // the count is shown again.
  m3->user()->lives()->parse(foundation::Value::map({{"lives", foundation::Value(2)}, {"maxLives", foundation::Value(5)}}));
  userUpdate();
  EXPECT_FALSE(lives._infinity->visible());
  EXPECT_EQ(livesShown(), "2");
}

TEST_F(RewardLayerTest, TheApplicationGivesEveryDialogTheSameOverlay) {
  // The booster templates are left out, since this test needs only the two panels. The fixture's
  // own overlay is not made either, because the injector creates one.
  library({{RewardEffectsLayer::TEMPLATE_LANDSCAPE, LANDSCAPE}, {RewardEffectsLayer::TEMPLATE_PORTRAIT, PORTRAIT}},
          RewardEffectsLayer::TEMPLATE_LIBRARY);
  auto injector = std::make_shared<inject::Injector>();
  vantrel::app::M3GameConfigurationBase configuration;
  configuration.injector = injector;
  configuration.internalConfigureUIClasses();
  // The dialog class itself has no mapping; the injector creates it directly and fills its marked
  // field from the mappings the configuration made.
  auto first = injector->instantiateUnmapped<RewardsDialog>();
  auto second = injector->instantiateUnmapped<RewardsDialog>();
  ASSERT_TRUE(first->_rewardsLayer);
  // The same object in both dialogs, so a flight, a freeze or a dispose through one is seen by the
  // other.
  EXPECT_EQ(first->_rewardsLayer, second->_rewardsLayer);
  auto* built = dynamic_cast<RewardWithBoostersEffectsLayer*>(first->_rewardsLayer.get());
  ASSERT_TRUE(built);
  // The panels exist only if the injector ran the overlay's set-up step, which make() otherwise
  // calls by hand.
  EXPECT_TRUE(built->_coinsPanel) << "built once made";

  // The win dialog's rewards fly on that overlay, a negative count as none.
  ASSERT_TRUE(vantrel::windows::LevelWinDialog::rewardFlights());
  auto from = item(600, 300);
  events.clear();
  vantrel::windows::LevelWinDialog::rewardFlights()(
      foundation::Value::array({foundation::Value::map({{"name", foundation::Value("coins")}, {"count", foundation::Value(3)}}),
                                foundation::Value::map({{"name", foundation::Value("Life")}, {"count", foundation::Value(-2)}})}),
      from.get());
  EXPECT_EQ(std::count(events.begin(), events.end(), UIEvent::FREEZE_PANELS), 1);
  // The coins fly 3 icons and the count of -2 flies a single one, so 3 + 1 = 4.
  EXPECT_EQ(built->flyingIcons(), 4u) << "three coins and one life icon";
  // The fixture's own pointer is null in this test, so TearDown() will not end this overlay; it
  // has to be completed and disposed here.
  built->forceComplete();
  // These hooks are static and would otherwise stay set after this test's overlay is gone.
  vantrel::windows::LevelWinDialog::setRewardFlights(nullptr);
  vantrel::windows::LevelWinDialog::setTopSource(nullptr);
  first->_rewardsLayer->dispose();

  // The plain overlay has no booster buttons to fly to.
  RewardEffectsLayer plain;
  // The base class refuses this call with an error; only the overlay with booster buttons can
  // carry it out.
  EXPECT_THROW(plain.disableBoostersButtons(), foundation::errors::Error);
}

}  // namespace
