/*
 * Checks the booster tiles of the level start dialog: how they look, how a tap changes them and
 * how purchases reach them. The stock lives in the player's record and the choice in the
 * repository's set, so tests change those, open the dialog and compare tile, set and reported
 * changes. Purchases arrive as events on the bus, and the event does not alter the stock, so a
 * test sets the count itself before dispatching. The dialog is a counting subclass, which shows
 * how often the chooser reported a change.
 */
#include <gtest/gtest.h>

#include "LevelStartFixture.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/ui/field/items/PollekStartBooosterUI.h"
#include "pollek/windows/PollekLevelStartDialog.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/windows/dialogManager/DialogList.h"

namespace {

using vantrel::ui::field::lumenImp::items::StartBoosterTile;
using vantrel::windows::dialogManager::DialogList;

// The title's start dialog counting the chooser's calls.
class CountingStartDialog : public pollek::windows::PollekLevelStartDialog {
 public:
  INJECT_DECLARE();
  // Notes the booster's name for a selection and for a deselection alike. The base is not called.
  void onBoosterSelectionChanged(StartBoosterTile* tile) override { changes.push_back(tile->booster()); }
  std::vector<std::string> changes;
};

INJECT_CLASS(CountingStartDialog, "tests.CountingStartDialog", "com.tramlo.pollek.windows.PollekLevelStartDialog", "{}")
    .ctor<>();

struct StartBoosterChooserTest : dialogtest::LevelStartTest {
  // Points at the dialog opened last; the tile helper reads it, so open() has to come first.
  CountingStartDialog* dialog = nullptr;

  void SetUp() override {
    LevelStartTest::SetUp();
    manager->helper().registerDialog("CountingStart", [] {
      return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<CountingStartDialog>());
    });
    // Tapping a tile without stock opens this window, so something must be registered under its
    // name.
    standIn(DialogList::BOOSTER_SHOP);
  }
  // Runs half a second so that the opening is over before the first tap. Passing null opens a
  // level without start boosters.
  CountingStartDialog* open(dialogtest::P::StartBoostersRef boosters = allOffered()) {
    manager->createWindow("CountingStart", params(2, {}, std::move(boosters)));
    dialog = current<CountingStartDialog>();
    run(0.5);
    return dialog;
  }
  StartBoosterTile* tile(const std::string& booster) const { return dialog->getBoosterTile(booster); }
  // Sends just the news of a purchase, naming the booster; the count in the player's record stays
  // as it is.
  void buy(const std::string& booster) {
    vantrel::domain::UIEvent event(vantrel::domain::UIEvent::BOOSTER_DIALOG_SUCCES_BUY, booster);
    bus->dispatchEvent(event);
  }
  // Gives the bare pointer for comparing identity: a tile shows the right picture when it holds
  // the atlas's own texture of that name.
  static const lumen::textures::LumenTexture* texture(const std::string& name) {
    return vantrel::ui::AtlasManager::getInstance()->getAtlases("DIALOG_ATLAS")->getTexture(name).get();
  }
};

// All three boosters are put into the chosen set before opening, so what is left afterwards shows
// which ones the chooser threw out.
TEST_F(StartBoosterChooserTest, TilesShowWhatTheLevelOffersAndThePlayerHoldsAndTheSetLosesTheRest) {
  struct Look {
    const char* booster;
    bool enabled, selected, count, add;
  };
  struct Case {
    const char* name;
    bool offered;
    std::vector<Look> looks;
    std::vector<std::string> chosen;
  };
  const Case cases[] = {
      {"no start boosters on the level", false,
       {{"makeSuper", false, false, false, false}, {"makeIceCream", false, false, false, false},
        {"explodeSquare", false, false, false, false}},
       {}},
      // Held and chosen stays chosen; chosen but used up loses its place;
      // offered but still locked never enters.
      {"held, used up, locked", true,
       {{"makeSuper", true, true, false, false}, {"makeIceCream", true, false, false, true},
        {"explodeSquare", false, false, false, false}},
       {"makeSuper"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Naming explodeSquare here locks it, although the player holds one and the level offers it.
    // The map is set before opening, when the tiles are made.
    m3->setBoostersAvailability(c.offered ? dialogtest::json(R"({"explodeSquare":5})") : foundation::Value::map());
    m3->selectedStartBoosters = dialogtest::json(R"({"makeSuper":true,"makeIceCream":true,"explodeSquare":true})");
    ASSERT_NE(open(c.offered ? allOffered() : nullptr), nullptr);
    for (const Look& look : c.looks) {
      SCOPED_TRACE(look.booster);
      StartBoosterTile* t = tile(look.booster);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->isEnabled(), look.enabled);
      EXPECT_EQ(t->selected(), look.selected);
      EXPECT_EQ(t->touchable, look.enabled);
      auto* icon = dynamic_cast<lumen::display::Image*>(t->icon());
      ASSERT_NE(icon, nullptr);
      // A disabled tile uses a second picture: "explodeSquare" becomes "explodeSquare_disabled".
      EXPECT_EQ(icon->texture(), texture(look.enabled ? look.booster : std::string(look.booster) + "_disabled"));
      EXPECT_EQ(icon->parent(), t->_containerImage.get());
      EXPECT_EQ(t->_boosterSelectedBg->visible(), look.selected);
      // Selected mark, count and plus sign exclude each other. makeSuper hides its count of 2
      // because it is selected, while makeIceCream with 0 shows the plus.
      EXPECT_EQ(t->_boosterCountBg->visible(), look.count);
      EXPECT_EQ(t->_tfCount->visible(), t->_boosterCountBg->visible());
      EXPECT_EQ(t->_boosterAddBg->visible(), look.add);
    }
    EXPECT_EQ(chosen(), c.chosen);
    manager->closeAll();
    run(0.5);
  }
}

// Uses explodeSquare with a stock of one: selecting it hides the count but does not open the shop,
// and the second tap undoes the first.
TEST_F(StartBoosterChooserTest, ATapTogglesATileInStockAndTheSetAndTheDialogFollow) {
  ASSERT_NE(open(), nullptr);
  StartBoosterTile* square = tile("explodeSquare");
  tap(square);
  EXPECT_TRUE(square->selected());
  EXPECT_EQ(chosen(), std::vector<std::string>{"explodeSquare"});
  EXPECT_TRUE(square->_boosterSelectedBg->visible());
  EXPECT_FALSE(square->_tfCount->visible());
  EXPECT_TRUE(dialog->chooser()->isAnyBoosterSelected());
  tap(square);
  EXPECT_FALSE(square->selected());
  EXPECT_TRUE(chosen().empty());
  EXPECT_FALSE(dialog->chooser()->isAnyBoosterSelected());
  // The same name twice: the dialog is told of the deselection too.
  EXPECT_EQ(dialog->changes, (std::vector<std::string>{"explodeSquare", "explodeSquare"}));
  // A name without a tile gives null, not an error.
  EXPECT_EQ(dialog->getBoosterTile("wand"), nullptr);
}

// After the tap the chooser remembers the tile and waits for that booster to be bought. The wait
// outlasts the shop window and ends with the matching purchase.
TEST_F(StartBoosterChooserTest, ATapWithNoneOpensTheShopInFrontAndOnlyThatPurchaseChoosesTheTile) {
  // Bought and then chosen by hand before the shop's word arrives: no second toggle.
  for (const bool tappedAfterBuying : {false, true}) {
    SCOPED_TRACE(tappedAfterBuying);
    ASSERT_NE(open(), nullptr);
    StartBoosterTile* ice = tile("makeIceCream");
    tap(ice);
    ASSERT_NE(manager->currentWindow(), nullptr);
    EXPECT_EQ(manager->currentWindow()->getName(), "BoosterShopTemplate");
    auto* shop = dynamic_cast<dialogtest::P::BoosterBuyWindowParams*>(manager->currentWindow()->getQueueNode()->windowParam.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->boosterName, "makeIceCream");
    EXPECT_FALSE(ice->selected());
    EXPECT_TRUE(dialog->changes.empty());
    // Another booster bought meanwhile changes nothing and keeps the wait.
    buy("wand");
    EXPECT_FALSE(ice->selected());
    EXPECT_TRUE(dialog->chooser()->waitingForPurchase());
    manager->currentWindow()->close();
    run(0.5);
    // The stock is raised before the event, as a tap by hand needs something to select.
    m3->user()->boosters()->setCount("makeIceCream", 1);
    if (tappedAfterBuying) tap(ice);
    buy("makeIceCream");
    EXPECT_TRUE(ice->selected());
    EXPECT_EQ(chosen(), std::vector<std::string>{"makeIceCream"});
    // One entry on both paths: either the tap selected the tile or the purchase did, never both.
    EXPECT_EQ(dialog->changes, std::vector<std::string>{"makeIceCream"});
    EXPECT_FALSE(dialog->chooser()->waitingForPurchase());
    EXPECT_EQ(dialog->chooser()->target(), nullptr);
    // The wait is over, so a second message about the same booster must not toggle the tile back.
    buy("makeIceCream");
    EXPECT_TRUE(ice->selected());
    EXPECT_EQ(dialog->changes.size(), 1u);
    manager->closeAll();
    run(0.5);
    // Puts stock and choice back, so that the second pass starts from a tile with none again.
    m3->user()->boosters()->setCount("makeIceCream", 0);
    m3->selectedStartBoosters = foundation::Value::map();
  }
}

// The billing event names no booster, so the tiles read their counts anew from the record.
// makeIceCream goes from 0 to 3 and swaps its plus sign for the count, yet is not selected.
TEST_F(StartBoosterChooserTest, ACoinPurchaseRefreshesEveryCountButNotTheChoice) {
  ASSERT_NE(open(), nullptr);
  tap(tile("makeSuper"));
  m3->user()->boosters()->setCount("makeSuper", 7);
  m3->user()->boosters()->setCount("explodeSquare", 4);
  m3->user()->boosters()->setCount("makeIceCream", 3);
  foundation::events::Event confirmed("billingServer");
  bus->dispatchEvent(confirmed);
  EXPECT_EQ(tile("explodeSquare")->_tfCount->text(), "4");
  EXPECT_EQ(tile("makeIceCream")->_tfCount->text(), "3");
  EXPECT_TRUE(tile("makeIceCream")->_tfCount->visible());
  EXPECT_FALSE(tile("makeIceCream")->_boosterAddBg->visible());
  EXPECT_TRUE(tile("makeSuper")->selected());
  EXPECT_FALSE(tile("makeIceCream")->selected());
  EXPECT_EQ(chosen(), std::vector<std::string>{"makeSuper"});
  // Gone with its dialog: no more listening on the bus.
  auto* chooser = dialog->chooser();
  chooser->dispose();
  // If the chooser still listened, the next event would turn the "4" into "9".
  m3->user()->boosters()->setCount("explodeSquare", 9);
  bus->dispatchEvent(confirmed);
  EXPECT_EQ(tile("explodeSquare")->_tfCount->text(), "4");
}

// One tile is turned into three rewards in a row, so each pass also checks that nothing of the
// previous one remains.
TEST_F(StartBoosterChooserTest, AnInviteRewardTileShowsLivesAsATimeAndAnyIconItCanFind) {
  ASSERT_NE(open(), nullptr);
  auto atlases = vantrel::ui::AtlasManager::getInstance()->getAtlases("DIALOG_ATLAS");
  struct Case {
    const char* reward;
    int count;
    std::string text;
  };
  // Rewards of lives carry seconds and are formatted as a time, here 3600 and 90; coins show the
  // bare number.
  const Case cases[] = {{"unlimitedLives", 3600, vantrel::domain::TimeUtil::secondToStringShort(3600)},
                        {"Life", 90, vantrel::domain::TimeUtil::secondToStringShort(90)},
                        {"coins", 50, "50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    StartBoosterTile* t = tile("makeSuper");
    t->updateAsInviteReward(std::make_shared<vantrel::domain::Reward>(
                                foundation::Value::map({{"name", c.reward}, {"count", c.count}})),
                            atlases);
    EXPECT_EQ(t->getCount(), c.count);
    EXPECT_EQ(t->_tfCount->text(), c.text);
    EXPECT_TRUE(t->_tfCount->visible());
    EXPECT_FALSE(t->selected());
    // The demo atlas has no reward icons: the placeholder shows.
    ASSERT_NE(t->icon(), nullptr);
    // A single child means the new icon replaced the old one instead of being laid over it.
    EXPECT_EQ(t->_containerImage->numChildren(), 1);
  }
}

}  // namespace
