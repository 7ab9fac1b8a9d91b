/*
 * Exercises the registries that the interface is built from: template libraries, atlases and
 * bitmap font configurations. A library is registered under its name first, then templates are
 * requested from it and parsed in a separate step, so some errors appear at the request and others
 * only at the parse. The font test compares scores and the resulting choice.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"

using vantrel::ui::BitmapFontConfig;
using vantrel::ui::UITemplateManager;

namespace {

struct RegistriesTest : uitest::UiTest {};

TEST_F(RegistriesTest, TemplatesAreSharedAndParsedOnlyWhenAsked) {
  library({{"screen.json", R"({"layers":[{"type":"sprite","instanceName":"A"}]})"}});
  auto* templates = UITemplateManager::getInstance();
  auto first = templates->getTemplateData(uitest::LIB, "screen.json");
  // Asking twice yields the same object, so a parse through one holder is seen by the others.
  EXPECT_EQ(first, templates->getTemplateData(uitest::LIB, "screen.json"));
  EXPECT_FALSE(first->initilized());
  first->initilize();
  EXPECT_EQ(first->layers.size(), 1u);
  EXPECT_TRUE(templates->hasTemplateJson(uitest::LIB, "screen.json"));
  EXPECT_FALSE(templates->hasTemplateJson(uitest::LIB, "other.json"));

  // A file the library lacks is found out when it parses.
  auto missing = templates->getTemplateData(uitest::LIB, "other.json");
  EXPECT_EQ(testsupport::errorText([&] { missing->initilize(); }),
            "Library lumenLibs/test.zip doesn't have template with name other.json");
}

TEST_F(RegistriesTest, MisuseGivesItsMessages) {
  library({}, "lumenLibs/gameFieldUI.zip");
  auto* templates = UITemplateManager::getInstance();
  // The name was registered at the top of this test, so this second registration is the one that
  // must fail.
  EXPECT_EQ(testsupport::errorText([&] { library({}, "lumenLibs/gameFieldUI.zip"); }),
            "Multiple registration of same lib with name lumenLibs/gameFieldUI.zip");
  EXPECT_EQ(testsupport::errorText([&] { templates->getTemplateData("lumenLibs/none.zip", "a.json"); }),
            "No lib with name lumenLibs/none.zip was registred");
  EXPECT_EQ(templates->getTemplateLibFilesList("lumenLibs/none.zip"), nullptr);
  EXPECT_EQ(testsupport::errorText([] { vantrel::ui::AtlasManager::getInstance()->getAtlases("NOT_LOADED"); }),
            "AtlasManager :: getAtlases ERROR! - cant find atlas NOT_LOADED");
  // Without configurations no text format can be converted.
  vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<vantrel::ui::BitmapFontsManager>());
  EXPECT_EQ(testsupport::errorText([] { parsed(R"({"layers":[{"type":"text"}]})"); }), "Add at least one font config");
}

TEST_F(RegistriesTest, TheBestScoringFontWinsAndTiesKeepTheFirst) {
  struct Fonts : vantrel::ui::BitmapFontsManager {
    void initFontsConfigs() override {
      addFontConfig(std::make_shared<BitmapFontConfig>("A", "X", 18));
      addFontConfig(std::make_shared<BitmapFontConfig>("B", "Y", 24));
      // Same face and size as "A", so the two tie on every format, and "A" must win by coming
      // first.
      addFontConfig(std::make_shared<BitmapFontConfig>("C", "X", 18));
    }
  };
  auto fonts = std::make_shared<Fonts>();
  struct Case {
    const char* face;
    int size;
    const char* chosen;
    int scoreA, scoreB;
  };
  // A matching face starts at 200, another at 100. Each point a font is too small costs 1, each
  // point too large costs half. For X at 20, A (18) gets 200 - 2 = 198 and B (24) gets 100 - 2 =
  // 98. For Z at 30, A gets 100 - 12 = 88 and B 100 - 6 = 94.
  const Case cases[] = {{"X", 20, "A", 198, 98}, {"Y", 20, "B", 98, 198}, {"Z", 30, "B", 88, 94}, {"X", 18, "A", 200, 97}};
  for (const Case& c : cases) {
    vantrel::ui::constructor::TemplateTextFormat format(foundation::ValueMap{});
    format.fontName = c.face;
    format.fontSize = c.size;
    const auto& configs = fonts->fontConfigs();
    EXPECT_EQ(configs[0]->getScore(format), c.scoreA) << c.face << c.size;
    EXPECT_EQ(configs[1]->getScore(format), c.scoreB) << c.face << c.size;
    EXPECT_EQ(fonts->selectBestConfigFor(format)->fontName, c.chosen) << c.face << c.size;
  }
}

}  // namespace
