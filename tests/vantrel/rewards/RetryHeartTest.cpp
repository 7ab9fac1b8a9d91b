// The retry dialog's heart: it flies from the video button's heart to the
// overlay's lives panel, which shows the won life in the frame it lands.
#include "RewardLayerFixture.h"
#include "display/display/Image.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/graphics/layers/LifeEffect.h"
#include "vantrel/windows/LevelRetryDialog.h"

namespace {

using namespace rewardtest;
using vantrel::domain::UIEvent;

// The retry dialog after a watched video, without its layout.
struct WatchedVideo : vantrel::windows::LevelRetryDialog {
  // Fills the fields that the success handler works with and then calls it directly, so no layout
  // is needed and no video has to run. The assignments must come first, because onSuccessVideo()
  // starts the flight within this call and the test looks for the flying heart right after it.
  void watched(std::shared_ptr<lumen::display::DisplayObject> heart,
               std::shared_ptr<RewardWithBoostersEffectsLayer> overlay) {
    _heartVideoLives = std::move(heart);
    _rewardsLayer = std::move(overlay);
    _user = vantrel::domain::M3Repository::getInstance()->user();
    _videoLivesBillingItem = std::make_shared<vantrel::domain::BillingItem>(
        foundation::Value::map({{"id", foundation::Value("lives_video_1")},
                                {"rewards", foundation::Value::array({foundation::Value::map(
                                                {{"name", foundation::Value("Life")}, {"count", foundation::Value(1)}})})}}));
    onSuccessVideo();
  }
};

struct RetryHeartTest : RewardLayerTest {};

TEST_F(RetryHeartTest, TheHeartLandsOnTheLivesPanelWhichCountsTheLifeThenAndAClosedDialogEndsItCleanly) {
  // Both endings run in one test, and each pass builds its own overlay and dialog.
  for (const bool closedMidFlight : {false, true}) {
    SCOPED_TRACE(closedMidFlight ? "closed mid-flight" : "lands");
    build();
    // The list keeps growing over the whole test, so without this the completions of the first
    // pass would be counted in the second.
    events.clear();
    m3->user()->lives()->parse(foundation::Value::map({{"lives", foundation::Value(3)}, {"maxLives", foundation::Value(5)}}));
    userUpdate();
    auto heart = item(600, 400);
    auto dialog = std::make_shared<WatchedVideo>();
    // The purchase has counted the life in before the dialog hears of it.
    m3->user()->lives()->parse(foundation::Value::map({{"lives", foundation::Value(4)}, {"maxLives", foundation::Value(5)}}));
    userUpdate();
    dialog->watched(heart, overlay);
    ASSERT_TRUE(dialog->flyingHeart());
    // Taken now because flyingHeart() is empty once the dialog is disposed, while the check that
    // the heart left its parent comes after that.
    const auto flying = dialog->flyingHeart()->heart();
    EXPECT_EQ(flying->parent(), overlay.get()) << "the heart flies on the overlay";
    EXPECT_TRUE(onTop());
    EXPECT_EQ(livesShown(), "3") << "the panel holds the count from before the video";
    const auto target = dialog->flyingHeart()->target();

    if (closedMidFlight) {
      // Half of the one-second flight, so about 30 of its 60 frames have passed when the dialog
      // closes.
      frames(0.5f);
      EXPECT_TRUE(dialog->heartFlying());
      dialog->dispose();
      EXPECT_FALSE(dialog->heartFlying());
      EXPECT_FALSE(dialog->flyingHeart());
      EXPECT_FALSE(flying->parent()) << "the heart is gone with the dialog";
      EXPECT_EQ(completes(), 1) << "the overlay completes, its panels let go";
      EXPECT_EQ(livesShown(), "4");
      // This goes well past the moment the heart would have landed, so a landing left pending
      // would show up as a second completion.
      frames(1);
      EXPECT_EQ(completes(), 1) << "no late landing";
    } else {
      int landed = -1, changed = -1, lastX = 0;
      const int start = frameNo;
      for (int i = 0; i < 120 && landed < 0; ++i) {
        // Read before the step, because the heart is off its parent once it lands. The value is
        // therefore from the frame before the landing, which is why the check below leaves 25
        // units of room.
        lastX = static_cast<int>(flying->x());
        step();
        if (!dialog->heartFlying()) landed = frameNo;
        // Checked in the same pass as the landing, before the loop condition ends the loop, so
        // both can record the same frame number.
        if (changed < 0 && livesShown() == "4") changed = frameNo;
      }
      // A value of -1 means that no landing came within 120 frames, and the comparisons below
      // would then say nothing.
      ASSERT_GT(landed, 0);
      EXPECT_NEAR(landed - start, 60, 2) << "one second's flight";
      EXPECT_EQ(changed, landed) << "the life shows in the frame the heart lands";
      EXPECT_NEAR(lastX, target.x, 25) << "it was on its way to the count";
      EXPECT_FALSE(flying->parent());
      EXPECT_EQ(completes(), 1);
      EXPECT_EQ(std::count(events.begin(), events.end(), UIEvent::UNFREEZE_PANELS), 1);
      dialog->dispose();
      EXPECT_EQ(completes(), 1) << "disposing after the landing completes nothing more";
    }
    // The next pass builds into the same member, so this overlay is ended and released here. After
    // the last pass the pointer is null and TearDown() skips it.
    overlay->forceComplete();
    overlay->removeFromParent();
    overlay->dispose();
    overlay.reset();
  }
}

}  // namespace
