/*
 * Sets up what a UI template test needs without a window: a display scene, a stage size, a font
 * and template files held in memory. A test derives from UiTest, hands its files to library() and
 * gets them back as parsed templates through data(), both by way of the shared UITemplateManager.
 * The managers and the repository are singletons that outlive a test body, so SetUp installs the
 * test's stage and fonts, and TearDown puts the shared settings back and then destroys the
 * singletons.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/support/LumenScene.h"
#include "display/text/BitmapFont.h"
#include "support/ErrorText.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace uitest {

// Template files in memory, as a library bundle hands them out.
class TextBundle : public vantrel::loader::IAssetWrapper {
 public:
  explicit TextBundle(std::map<std::string, std::string> files) : _files(std::move(files)) {}
  void dispose() override {}
  bool hasFile(std::string_view path) const override { return _files.count(std::string(path)) != 0; }
  // An unknown path gives an empty string, the same as a file with no text; hasFile() tells the
  // two apart.
  std::string getText(std::string_view path) const override {
    auto it = _files.find(std::string(path));
    return it == _files.end() ? std::string() : it->second;
  }
  // The names come out in sorted order, because the map keeps its keys sorted, and not in the
  // order the test listed them.
  std::vector<std::string> getFileList() const override {
    std::vector<std::string> names;
    for (const auto& entry : _files) names.push_back(entry.first);
    return names;
  }
  std::string getBytes(std::string_view path) const override { return getText(path); }
  // The callback is never called, so a template that asks this bundle for a picture gets no
  // answer.
  void getBitmapData(std::string_view, const BitmapCallback&) const override {}

 private:
  std::map<std::string, std::string> _files;
};

// Every template text uses the built-in font, whatever face it asks for.
class MiniFonts : public vantrel::ui::BitmapFontsManager {
 public:
  void initFontsConfigs() override {
    addFontConfig(std::make_shared<vantrel::ui::BitmapFontConfig>(lumen::text::BitmapFont::MINI, "Demo", 12));
  }
};

inline const char* const LIB = "lumenLibs/test.zip";

// A headless display list, the repository with a stage size, the built-in
// font for template texts and a template library filled by the test.
struct UiTest : ::testing::Test {
  displaytest::LumenScene scene;
  vantrel::app::Repository* repository = nullptr;

  // The repository pointer has to be fetched before stage() runs, since stage() writes through it.
  void SetUp() override {
    vantrel::domain::M3Repository::getInstance();
    repository = vantrel::app::Repository::getInstance();
    repository->setStage(scene.lumen->stage());
    stage(1280, 720);
    vantrel::ui::BitmapFontsManager::setInstance(std::make_shared<MiniFonts>());
  }
  void TearDown() override {
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    vantrel::ApplicationConfig::getInstance()->applicationType("desktop");
    vantrel::ApplicationConfig::setMobileCanvas(false);
    // The singletons go last, because the lines above still reach their managers through
    // getInstance().
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  }
  void stage(int width, int height) {
    repository->stageWidth(width);
    repository->stageHeight(height);
    // A square stage counts as landscape: 1280 by 720 and 720 by 720 both give false, 720 by 1280
    // gives true.
    repository->isPortrait(width < height);
  }
  // data() looks under LIB, so files registered here under another name have to be fetched from
  // the manager directly.
  void library(std::map<std::string, std::string> files, const std::string& name = LIB) {
    vantrel::ui::UITemplateManager::getInstance()->registerTemplateLibAsset(std::make_shared<TextBundle>(std::move(files)),
                                                                           name);
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> data(const std::string& file) {
    return vantrel::ui::UITemplateManager::getInstance()->getTemplateData(LIB, file);
  }
  // A template parsed from its text.
  static std::shared_ptr<vantrel::ui::constructor::TemplateData> parsed(const std::string& json) {
    // The two names are just labels here: the text comes from the argument and nothing is
    // registered with the manager.
    auto t = std::make_shared<vantrel::ui::constructor::TemplateData>(LIB, "inline.json");
    t->initilizeFromJson(json);
    return t;
  }
  size_t logMark() const { return scene.logMark(); }
  bool logged(size_t mark, const std::string& text) const { return scene.logged(mark, text); }
};

}  // namespace uitest
