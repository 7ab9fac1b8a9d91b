/*
 * Checks which template a screen picks for a stage size and run type, and what a resize does to
 * scale, placement and objects. The test screens override the template getters; selectTemplate()
 * chooses among them from width, height and the mobile flag. A resize sets the stage and then
 * dispatches the resizer's event, on which the screen selects a template, switches if it differs,
 * and rescales. Each template holds a common Canvas and a sprite named after the variant, so a
 * look at the children tells which one is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/ui/constructor/UIOrientation.h"

using vantrel::ui::constructor::TemplateData;
using vantrel::ui::constructor::UIOrientation;

namespace {

// For ("v4x3", 1024, 768) this gives a 1024 x 768 template with the layers Canvas_CC and v4x3.
// Canvas is shared by all variants and should survive a switch, while the named sprite should not.
std::string variant(const char* name, int w, int h) {
  return std::string(R"({"width":)") + std::to_string(w) + R"(,"height":)" + std::to_string(h) +
         R"(,"layers":[{"type":"sprite","instanceName":"Canvas_CC"},{"type":"sprite","instanceName":")" + name + R"("}]})";
}

// A screen with every variant of its own.
struct AllVariants : UIOrientation {
  int posts = 0;
  std::shared_ptr<TemplateData> get(const char* file) { return getTemplateData(uitest::LIB, file); }
  std::shared_ptr<TemplateData> getTemplateSocialLandscape() override { return get("s_social.json"); }
  std::shared_ptr<TemplateData> getTemplateSocialPortrait() override { return get("s_portrait.json"); }
  std::shared_ptr<TemplateData> getTemplateMobileLandscape4x3() override { return get("s_4x3.json"); }
  // The getter says 16x10 and the file 16x9: one template serves the longer landscape shapes, and
  // the portrait pair works the same way.
  std::shared_ptr<TemplateData> getTemplateMobileLandscape16x10() override { return get("s_16x9.json"); }
  std::shared_ptr<TemplateData> getTemplateMobilePortrait3x4() override { return get("s_3x4.json"); }
  std::shared_ptr<TemplateData> getTemplateMobilePortrait10x16() override { return get("s_9x16.json"); }
  void onPostResize(int, int) override { ++posts; }
};

// Overrides a single getter; the cases below expect every other variant to fall back to it.
struct OnlyLandscape : UIOrientation {
  std::shared_ptr<TemplateData> getTemplateSocialLandscape() override {
    return getTemplateData(uitest::LIB, "s_social.json");
  }
};

struct UIOrientationTest : uitest::UiTest {
  void SetUp() override {
    UiTest::SetUp();
    library({{"s_social.json", variant("social", 1280, 720)},
             {"s_portrait.json", variant("portrait", 720, 1280)},
             {"s_4x3.json", variant("v4x3", 1024, 768)},
             {"s_16x9.json", variant("v16x9", 1280, 720)},
             {"s_3x4.json", variant("v3x4", 768, 1024)},
             {"s_9x16.json", variant("v9x16", 720, 1280)}});
  }
  void resize(int w, int h) {
    // The size is set before the event, because the screen works from the new size while handling
    // it.
    stage(w, h);
    foundation::events::Event event(vantrel::app::GameResizer::GAME_RESIZE_EVENT);
    repository->resizer()->dispatchEvent(event);
  }
};

TEST_F(UIOrientationTest, EachShapeAndRunTypeGetsItsVariant) {
  struct Case {
    bool mobile;
    int w, h;
    const char* file;
  };
  // On mobile the ratio decides: 1000 / 740 is about 1.35, nearer to 4:3 (1.33) than to 16:9
  // (1.78). Otherwise only the orientation counts. A square is taken as landscape in both runs.
  const Case cases[] = {
      {true, 1536, 2048, "s_3x4.json"},  {true, 1080, 1920, "s_9x16.json"}, {true, 1024, 768, "s_4x3.json"},
      {true, 1920, 1080, "s_16x9.json"}, {true, 1000, 740, "s_4x3.json"},   {true, 800, 800, "s_4x3.json"},
      {false, 1280, 720, "s_social.json"}, {false, 720, 1280, "s_portrait.json"}, {false, 900, 900, "s_social.json"},
  };
  AllVariants screen;
  OnlyLandscape single;
  for (const Case& c : cases) {
    repository->isMobile(c.mobile);
    EXPECT_EQ(screen.selectTemplate(c.w, c.h)->name(), c.file) << c.w << "x" << c.h;
    EXPECT_EQ(single.selectTemplate(c.w, c.h)->name(), "s_social.json") << c.w << "x" << c.h;
  }
  // The base class has no template to fall back to, so a screen must override at least one getter.
  EXPECT_EQ(testsupport::errorText([] { UIOrientation().selectTemplate(100, 100); }), "Must be overrided");
}

TEST_F(UIOrientationTest, EveryResizeRescalesAndSwitchesByDifference) {
  repository->isMobile(true);
  auto screen = std::make_shared<AllVariants>();
  scene.root->addChild(screen);
  // Lets resizes set the scale; the values expected below are stage size over design size.
  screen->autoScale(true);
  resize(2048, 1152);  // longer landscape, designed at 1280 x 720
  EXPECT_EQ(screen->currentTemplate()->name(), "s_16x9.json");
  // 2048 / 1280 and 1152 / 720 both give 1.6.
  EXPECT_DOUBLE_EQ(screen->uiScale(), 1.6);
  auto* canvas = screen->getElement("Canvas");
  // The suffix _CC centres the layer in the scaled canvas: 2048 / 1.6 = 1280, and half of that is
  // 640.
  EXPECT_FLOAT_EQ(canvas->x(), 640);
  EXPECT_FALSE(screen->isPortraitTemplate());

  resize(2048, 1536);  // squarer: 1024 x 768 at 2
  EXPECT_EQ(screen->currentTemplate()->name(), "s_4x3.json");
  EXPECT_DOUBLE_EQ(screen->uiScale(), 2);
  // The same object as before the switch, so pointers to shared layers stay valid across variants.
  EXPECT_EQ(screen->getElement("Canvas"), canvas);
  EXPECT_EQ(screen->getElement("v16x9"), nullptr);
  EXPECT_NE(screen->getElement("v4x3"), nullptr);

  // The same variant again only rescales and repositions.
  const int posts = screen->posts;
  resize(1024, 768);
  EXPECT_DOUBLE_EQ(screen->uiScale(), 1);
  // At scale 1 the canvas is 1024 wide, so its centre is 512.
  EXPECT_FLOAT_EQ(canvas->x(), 512);
  // onPostResize runs once for this resize, even though no template was switched.
  EXPECT_EQ(screen->posts, posts + 1);

  screen->maxScale(0.5);
  // The limit takes effect at once, without waiting for a resize, and cuts the scale from 1 to
  // 0.5.
  EXPECT_DOUBLE_EQ(screen->uiScale(), 0.5);
  resize(768, 1024);
  EXPECT_EQ(screen->currentTemplate()->name(), "s_3x4.json");
  EXPECT_TRUE(screen->isPortraitTemplate());

  // After disposal resizes are ignored.
  screen->dispose();
  // This size would select s_16x9.json if the screen still listened. The last template stays
  // readable after disposal.
  resize(2048, 1152);
  EXPECT_EQ(screen->currentTemplate()->name(), "s_3x4.json");
}

TEST_F(UIOrientationTest, ABrokenVariantLeavesTheShownOneInPlace) {
  // SetUp has already registered sound templates under these names, so the manager is reset before
  // the broken portrait goes in.
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  library({{"s_social.json", variant("social", 1280, 720)}, {"s_portrait.json", R"({"layers":[{"type":"?"}]})"}});
  auto screen = std::make_shared<AllVariants>();
  resize(1280, 720);
  EXPECT_EQ(screen->currentTemplate()->name(), "s_social.json");
  const auto mark = logMark();
  resize(720, 1280);
  // The log names library, file and reason, enough to find the bad layer.
  EXPECT_TRUE(logged(mark, "Template lumenLibs/test.zip/s_portrait.json refused: Bad template layer type: ?"));
  EXPECT_EQ(screen->currentTemplate()->name(), "s_social.json");
  // The refusal comes before anything on the screen is touched, so the objects of the landscape
  // variant are still there.
  EXPECT_NE(screen->getElement("social"), nullptr);
}

}  // namespace
