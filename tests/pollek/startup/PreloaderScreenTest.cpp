// The title's preloader on the headless engine, from the pack's built-in
// resources: its screen, animation and bar, their layout, the hand-over of
// the animation, the end of the screen and a start that fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Scale9Image.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Texture.h"
#include "pollek/PollekEntryPoint.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "pollek/preloader/PollekPreloaderContainer.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/appshell/PreloaderFixture.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/ZipAssetWrapper.h"

namespace {

using pollek::preloader::PollekLumenProgressBar;
using pollek::preloader::PollekPreloaderAnimation;

// Runs the title's entry point as a component on a headless engine of a chosen screen size.
// startTitle leaves the start waiting at its first check, which keeps the preloader on screen so
// that a test can measure it, turn it, complete it or let the start go on.
class PollekPreloaderTest : public apptest::PreloaderTest {
 protected:
  void SetUp() override {
    PreloaderTest::SetUp();
    host::system::BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
  }
  void TearDown() override {
    // This is a plain pointer to a component of the scene object, so it is cleared before the base
    // class takes the scene down.
    title = nullptr;
    PreloaderTest::TearDown();
  }
  void startTitle(int width = 1024, int height = 768) {
    host::headless::HeadlessEngine::Options options;
    options.width = width;
    options.height = height;
    engine = std::make_unique<host::headless::HeadlessEngine>(options);
    object = host::engine::SceneObject::create("EntryPoint");
    title = object->addComponent<pollek::PollekEntryPoint>();
    // The reply has to be arranged before start(), which is what sets the check going.
    ping(std::nullopt);  // the check stays open: the preloader stays up
    title->start();
  }
  PollekLumenProgressBar* bar() const { return dynamic_cast<PollekLumenProgressBar*>(title->progressBar()); }
  // Looks at the animation without taking it: a later removeAndGetAnimation still returns the same
  // one. Null once the container is gone.
  std::shared_ptr<PollekPreloaderAnimation> animation() const {
    return title->preloaderContainer() ? title->preloaderContainer()->getAnimation(false) : nullptr;
  }

  pollek::PollekEntryPoint* title = nullptr;
};

TEST_F(PollekPreloaderTest, TheScreenIsBuiltFromBuiltInResourcesAndCoversTheScreen) {
  startTitle(1024, 768);
  ASSERT_TRUE(title->preloaderContainer());
  auto* screen = title->preloaderContainer();
  ASSERT_TRUE(screen->back() && screen->back()->texture());
  const float textureWidth = screen->back()->texture()->width();
  // The scale is the larger screen side over the picture's width, so a width of 1024 is filled
  // exactly. The height is not fitted, which is why the checks below ask for at least 768.
  EXPECT_FLOAT_EQ(screen->scaleX(), 1024 / textureWidth) << "the larger side over the picture's width";
  EXPECT_FLOAT_EQ(screen->x(), 512);
  EXPECT_FLOAT_EQ(screen->y(), 384);
  EXPECT_GE(textureWidth * screen->scaleX(), 1024);
  EXPECT_GE(screen->back()->texture()->height() * screen->scaleY(), 768);
  auto running = animation();
  ASSERT_TRUE(running && running->clip()) << "the animation reads its library";
  EXPECT_EQ(running->clip()->lastAnimationPlayed(), "Preloader");
  EXPECT_FLOAT_EQ(running->scaleX(), 1.5f) << "the mobile screen";
  ASSERT_TRUE(bar() && bar()->label());
  EXPECT_EQ(bar()->label()->fontName(), PollekLumenProgressBar::FONT_NAME);
  EXPECT_EQ(bar()->label()->text(), "0%");
  EXPECT_FLOAT_EQ(bar()->frame()->width(), 619);
}

TEST_F(PollekPreloaderTest, TheBarShowsTheProgressCutDownAndItsFontIsBuiltOnce) {
  startTitle();
  // Starting the title has already made a bar and with it the font, so the count is taken after
  // that and must not grow in the loop.
  const int builds = PollekLumenProgressBar::fontBuilds();
  struct Case {
    double progress;
    const char* label;
    float fill;
  };
  // The full bar is 615 wide, so 0.5 gives 307.5 and 0.999 gives 614.385. The label drops the
  // fraction instead of rounding: 99.9 shows as "99%", and "100%" appears at 1.
  for (const Case& c : {Case{0, "0%", 0}, Case{0.5, "50%", 307.5f}, Case{0.999, "99%", 614.385f}, Case{1, "100%", 615}}) {
    SCOPED_TRACE(c.label);
    auto made = std::make_shared<PollekLumenProgressBar>();
    made->progress(c.progress);
    // The label and the fill are read after time has advanced, not straight after the progress is
    // set.
    made->advanceTime(10);
    EXPECT_EQ(made->label()->text(), c.label);
    EXPECT_NEAR(made->bar()->width(), c.fill, 0.01);
    made->dispose();
  }
  EXPECT_EQ(PollekLumenProgressBar::fontBuilds(), builds) << "later bars find the font registered";
}

TEST_F(PollekPreloaderTest, TheBarIsScaledToTheDesignWidthOfTheOrientationAndPlacedBelowTheMiddle) {
  struct Case {
    int w, h;
    float scale;
  };
  // Portrait is measured against a width of 750 and landscape against 1132: 720 / 750 = 0.96, and
  // 1280 / 1132 is about 1.13. The square screen counts as portrait, 900 / 750 = 1.2. The bar's
  // offset below the middle scales too, so on 720x1280 its y is 640 + 0.96 * 240 = 870.4.
  for (const Case& c : {Case{720, 1280, 0.96f}, Case{1280, 720, 1280 / 1132.0f}, Case{900, 900, 900 / 750.0f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    startTitle(c.w, c.h);
    auto* progress = title->progressBar();
    EXPECT_FLOAT_EQ(progress->scaleX(), c.scale);
    EXPECT_FLOAT_EQ(progress->scaleY(), c.scale);
    EXPECT_NEAR(progress->y(), c.h * 0.5f + c.scale * 240, 0.01);
    EXPECT_NEAR(progress->x(), (c.w - progress->width()) * 0.5f, 0.01);
    // The next size needs a new engine, so the scene object is destroyed and released while its
    // own engine still exists.
    object->destroy();
    object.reset();
    engine.reset();
  }
  EXPECT_NEAR(0.96f * 240 + 640, 870.4f, 0.01);
}

TEST_F(PollekPreloaderTest, TurningTheScreenKeepsTheBackgroundAndOnlyMovesAndScalesIt) {
  startTitle(720, 1280);
  auto* screen = title->preloaderContainer();
  auto* back = screen->back();
  EXPECT_TRUE(screen->portrait());
  title->resizeBack(1280, 720);
  // The same pointer means the picture was kept and not loaded again; only its place and scale
  // follow the new size.
  EXPECT_EQ(screen->back(), back);
  EXPECT_FALSE(screen->portrait());
  EXPECT_FLOAT_EQ(screen->x(), 640);
  EXPECT_FLOAT_EQ(screen->scaleX(), 1280 / back->texture()->width());
}

TEST_F(PollekPreloaderTest, TheAnimationIsHandedOutOnceAndTheScreenGoesWithComplete) {
  startTitle();
  auto running = animation();
  auto taken = title->removeAndGetAnimation();
  EXPECT_EQ(taken, running);
  // Taking the animation detaches it from the screen but does not dispose it, so it can be shown
  // elsewhere.
  EXPECT_EQ(taken->parent(), nullptr);
  EXPECT_FALSE(taken->isDisposed());
  EXPECT_EQ(title->removeAndGetAnimation(), nullptr) << "a second take";
  title->complete();
  EXPECT_EQ(title->preloaderContainer(), nullptr);
  EXPECT_EQ(title->progressBar(), nullptr);
  EXPECT_EQ(title->removeAndGetAnimation(), nullptr) << "after complete";
  EXPECT_FALSE(taken->isDisposed()) << "it belongs to whoever took it";
  // After the hand-over complete() leaves the animation alone, so the test as its owner has to
  // dispose it.
  taken->dispose();
}

TEST_F(PollekPreloaderTest, AStartThatFailsShowsWhyInsteadOfNothing) {
  startTitle();
  // Lets the open check succeed, and the frames after it carry the start on to looking up the main
  // class.
  answer = true;
  frames(3);
  ASSERT_TRUE(title->startError()) << "no main class is registered here";
  EXPECT_FALSE(title->progressBar()->visible());
  // The message is searched for among all the children, so the check does not depend on where the
  // text sits on the error screen.
  bool named = false;
  for (int i = 0; i < title->startError()->numChildren(); ++i)
    if (auto* text = dynamic_cast<lumen::text::TextField*>(title->startError()->getChildAt(i)))
      named = named || text->text().find("No main class com.tramlo.pollek.Pollek") != std::string::npos;
  EXPECT_TRUE(named);
}

// The built-in library, with its picture answered only when the test says
// so, or not there at all.
class HeldLibrary : public vantrel::loader::IAssetWrapper {
 public:
  explicit HeldLibrary(bool withTexture) : _withTexture(withTexture) {
    const auto bytes = vantrel::EmbedManager::getBytes("preloader/animation");
    _lib = std::make_shared<vantrel::loader::ZipAssetWrapper>(bytes ? std::string(bytes->begin(), bytes->end()) : "");
  }
  void dispose() override {}
  bool hasFile(std::string_view path) const override {
    // Without the texture, names starting with "texture." are reported missing, except
    // texture.amf3, which is data the library still offers. getBytes asks this method first, so
    // both give the same answer.
    return (_withTexture || path.rfind("texture.", 0) != 0 || path == "texture.amf3") && _lib->hasFile(path);
  }
  std::string getText(std::string_view path) const override { return _lib->getText(path); }
  std::vector<std::string> getFileList() const override { return _lib->getFileList(); }
  std::string getBytes(std::string_view path) const override { return hasFile(path) ? _lib->getBytes(path) : ""; }
  void getBitmapData(std::string_view path, const BitmapCallback& callback) const override {
    // The request is stored instead of passed on. The interface method is const, hence the cast.
    // The stored call shares ownership of the real library and copies the name, because the view
    // may not outlast this call. A second request would replace the first.
    const_cast<HeldLibrary*>(this)->_held = [lib = _lib, name = std::string(path), callback] {
      lib->getBitmapData(name, callback);
    };
  }
  void answer() {
    // Does nothing if no picture was asked for. The request is kept, so a second call would
    // deliver it again.
    if (_held) _held();
  }

 private:
  bool _withTexture;
  std::shared_ptr<vantrel::loader::ZipAssetWrapper> _lib;
  std::function<void()> _held;
};

TEST_F(PollekPreloaderTest, ATextureThatArrivesLateBuildsTheAnimationOrIsDroppedOnceDisposed) {
  startTitle();
  {
    auto lib = std::make_shared<HeldLibrary>(true);
    auto waiting = std::make_shared<PollekPreloaderAnimation>(lib);
    // The animation has asked for its picture but has no clip until the answer comes, so code
    // using it early must expect null.
    EXPECT_EQ(waiting->clip(), nullptr);
    lib->answer();
    ASSERT_TRUE(waiting->clip());
    EXPECT_EQ(waiting->clip()->lastAnimationPlayed(), "Preloader");
    waiting->dispose();
  }
  auto lib = std::make_shared<HeldLibrary>(true);
  auto gone = std::make_shared<PollekPreloaderAnimation>(lib);
  gone->dispose();
  // Drops the test's own reference before the late answer arrives. The stored callback must cope
  // with an animation that is already disposed, and perhaps destroyed.
  gone.reset();
  lib->answer();  // reaches nothing of the animation
  SUCCEED();
}

TEST_F(PollekPreloaderTest, ALibraryWithoutItsTextureUsesTheMissingTexture) {
  startTitle();
  // The mark is set before the animation is made, so the search covers just the messages written
  // from here on.
  const std::size_t mark = logMark();
  auto lib = std::make_shared<HeldLibrary>(false);
  auto animation = std::make_shared<PollekPreloaderAnimation>(lib);
  EXPECT_NE(joinedLog(mark).find("Texture texture not found!"), std::string::npos) << joinedLog(mark);
  EXPECT_TRUE(animation->clip()) << "built with the missing texture";
  animation->dispose();
}

}  // namespace
