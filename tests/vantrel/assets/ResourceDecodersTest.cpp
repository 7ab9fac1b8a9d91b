// The decoders: the waiting protocol of the base, and what each one registers
// from a loaded library.
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "animation/textures/NativeTextureContent.h"
#include "content/tools/rig/AmfWriter.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/events/Event.h"
#include "host/engine/Texture.h"
#include "host/zlib/AmfCompressedInput.h"
#include "support/ErrorText.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/NativeAssetWrapper.h"
#include "vantrel/loader/resourceDecoders/FontsDecoder.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/JsonResourceDecoder.h"
#include "vantrel/loader/resourceDecoders/NativeTextureDecoder.h"
#include "vantrel/loader/resourceDecoders/StringResourceDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/UITemplateManager.h"

using assettest::atlasXml;
using assettest::Entries;
using assettest::png;
using assettest::TestBundle;
using foundation::Value;
using foundation::events::Event;
using testsupport::errorText;
using vantrel::loader::AssetManager;
using namespace vantrel::loader::resourceDecoders;

namespace {

// Counts whatever it is called for; listen() ties it to COMPLETE, so the count is the number of
// completions heard.
class Completions {
 public:
  void on(Event&) { ++count; }
  int count = 0;
};

class DecoderTest : public ::testing::Test, public assettest::RegistryTest {
 protected:
  // Call it before decode(), or a completion raised during decoding goes uncounted.
  void listen(ResourceDecoderBase& decoder) {
    decoder.addEventListener(Event::COMPLETE, foundation::events::EventListener(&heard, &Completions::on));
  }
  // A fixture member, so it outlives the decoders, which are locals of the test bodies and hold a
  // listener to its address.
  Completions heard;
};

// Wraps a plain picture the way a loaded image reaches a decoder: native texture, wrapper, content
// object, Value. The pixel buffer needs four bytes per pixel, so image(6, 4) fills 96 bytes.
Value image(int width, int height) {
  auto native = host::engine::Texture::fromPixels(width, height, std::vector<std::uint8_t>(width * height * 4, 9),
                                                  host::engine::Texture::RowOrder::TopRowFirst);
  return Value(std::static_pointer_cast<foundation::Object>(std::make_shared<rig::textures::NativeTextureContent>(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native))));
}

}  // namespace

TEST_F(DecoderTest, TheBaseMustBeOverriddenAndOpensWhatItIsGiven) {
  ResourceDecoderBase base;
  // The base has no decoding of its own, so a subclass that forgets to override decode() fails
  // loudly.
  EXPECT_EQ(errorText([&] { base.decode(Value("x"), "lib"); }), "Override me");
  EXPECT_TRUE(base.isInstantCompletion());
  // Complete from the start, as nothing has been waited for yet.
  EXPECT_TRUE(base.isCompleted());
  EXPECT_EQ(base.getEventDispatcher(), &base);

  auto bundle = std::make_shared<TestBundle>(Entries{{"a.txt", "x"}});
  // What is opened depends on the value: a wrapper object comes back as the same instance, a
  // string is opened as zip bytes, and the number 3 below ends in a NativeAssetWrapper.
  EXPECT_EQ(base.getAssetWrapper(Value(std::static_pointer_cast<foundation::Object>(bundle)), "lib"), bundle);
  EXPECT_EQ(base.getAssetWrapper(Value(assettest::zipBytes({{"a.txt", "x"}})), "lib")->getText("a.txt"), "x");
  EXPECT_NE(std::dynamic_pointer_cast<vantrel::loader::NativeAssetWrapper>(base.getAssetWrapper(Value(3), "lib")),
            nullptr);
}

TEST_F(DecoderTest, GraphicsDecoderCompletesOnceAfterTheLastLibraryIsReady) {
  GraphicsFactoryDecoder decoder;
  listen(decoder);
  // Not instant, so a caller has to check isCompleted() after decode() and listen for COMPLETE if
  // it is false.
  EXPECT_FALSE(decoder.isInstantCompletion());

  // Ready at once: nothing to wait for, no "complete".
  decoder.decode(Value(assettest::zipBytes({{"a.txt", "x"}})), "COMMON");
  EXPECT_TRUE(decoder.isCompleted());
  // A caller that only listened would wait forever here, so isCompleted() has to be asked as well.
  EXPECT_EQ(heard.count, 0);

  // Both bundles hold back one image, so each library stays unready until its own release().
  auto gfx = std::make_shared<TestBundle>(Entries{{"icon.png", png()}}, true);
  auto ui = std::make_shared<TestBundle>(Entries{{"atlas1.xml", atlasXml({"one"})}, {"atlas1.png", png()}}, true);
  decoder.decode(Value(std::static_pointer_cast<foundation::Object>(gfx)), "GFX");
  decoder.decode(Value(std::static_pointer_cast<foundation::Object>(ui)), "UI_ATLAS");
  EXPECT_FALSE(decoder.isCompleted());
  gfx->release();
  EXPECT_TRUE(AssetManager::getByName("GFX")->isReady());
  // GFX is ready, but UI_ATLAS is still waited for; one library finishing must not complete the
  // decoder.
  EXPECT_FALSE(decoder.isCompleted());
  EXPECT_EQ(heard.count, 0);
  ui->release();
  EXPECT_TRUE(decoder.isCompleted());
  EXPECT_EQ(heard.count, 1);
  EXPECT_FALSE(log.has("Weird behaviour"));
  // A failure reported after completion must not raise a second COMPLETE.
  decoder.failed("GFX");
  EXPECT_EQ(heard.count, 1);
}

TEST_F(DecoderTest, AnAgentWaitedForTwiceCompletesTwiceAndAStrangerIsIgnored) {
  GraphicsFactoryDecoder decoder;
  listen(decoder);
  auto agent = std::make_shared<foundation::events::EventDispatcher>();
  auto stranger = std::make_shared<foundation::events::EventDispatcher>();
  // Each call adds one wait, even for the same agent, so two completions are needed: the first
  // leaves one wait open and the second brings it to none.
  decoder.waitDecodingAgentForCompleteEvent(agent);
  decoder.waitDecodingAgentForCompleteEvent(agent);
  // Never handed to the decoder, so its completion must not use up one of the two waits.
  stranger->DispatchCompleteEvent();
  agent->DispatchCompleteEvent();
  EXPECT_FALSE(decoder.isCompleted());
  agent->DispatchCompleteEvent();
  EXPECT_TRUE(decoder.isCompleted());
  EXPECT_EQ(heard.count, 1);
  // No longer listened to.
  agent->DispatchCompleteEvent();
  EXPECT_EQ(heard.count, 1);

  // An instant decoder that is made to complete says something is wrong.
  StringResourceDecoder instant;
  // This decoder finishes within decode(), so a dispatched completion is unexpected and is logged
  // as a warning.
  instant.completeAndDispatch(false);
  EXPECT_TRUE(
      log.has("Weird behaviour of the decoder [object vantrel.loader.resourceDecoders.StringResourceDecoder]"
              ", check your code"));
}

TEST_F(DecoderTest, TextsAndJson) {
  StringResourceDecoder strings;
  // The text looks like JSON but is stored unparsed, under the full id with its extension.
  strings.decode(Value("{\"particles\":1}"), "particles/stars.pex");
  EXPECT_EQ(AssetManager::getObject("particles/stars.pex").asString(), "{\"particles\":1}");

  JsonResourceDecoder json;
  json.decode(Value(R"({"a": {"b": 2}})"), "config");
  EXPECT_EQ(AssetManager::getObject("config")["a"]["b"].toInt(), 2);
  EXPECT_EQ(json.lastError(), "");
  // Three ways to be refused: valid JSON that is not an object, text that is no JSON, and an
  // object holding the malformed number 1-2.
  for (const char* text : {"[1, 2]", "not json", "{\"a\": 1-2}"}) {
    // Puts a value there first, so the check below proves that a failed decode clears the old
    // entry and does not just leave it alone.
    AssetManager::addObject("other", Value(1));
    json.decode(Value(text), "other");
    EXPECT_TRUE(AssetManager::getObject("other").isNone()) << text;
  }
  // The reader's complaint is the load's.
  EXPECT_NE(json.lastError().find("Malformed number"), std::string::npos);
}

TEST_F(DecoderTest, ATextureIsRegisteredOnceAndASecondOneOfTheIdIsRefused) {
  NativeTextureDecoder decoder;
  decoder.decode(image(6, 4), "misc/level_backgrounds/back_1");
  EXPECT_EQ(decoder.lastError(), "");
  const auto first = AssetManager::getTexture("misc/level_backgrounds/back_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 6);

  // Another size under the same id; the pointer check below shows that the first texture stays and
  // is not replaced.
  decoder.decode(image(2, 2), "misc/level_backgrounds/back_1");
  EXPECT_EQ(decoder.lastError(),
            "Texture misc/level_backgrounds/back_1 refused: registration already exists for "
            "name: misc/level_backgrounds/back_1");
  EXPECT_TRUE(log.has("CoreResourceLoader:Texture misc/level_backgrounds/back_1 refused"));
  EXPECT_EQ(AssetManager::getTexture("misc/level_backgrounds/back_1"), first);

  // A value of the wrong kind is reported through lastError() and registers nothing, so a later
  // load of the id is not blocked.
  decoder.decode(Value("bytes, not an image"), "misc/other");
  EXPECT_NE(decoder.lastError(), "");
  EXPECT_FALSE(AssetManager::hasTexture("misc/other"));
}

TEST_F(DecoderTest, TemplateBundlesBecomeTemplateLibrariesOnce) {
  // The template manager is a singleton that RegistryTest does not reset, so it is emptied here
  // and again at the end to keep library names from leaking between tests.
  vantrel::ui::UITemplateManager::getInstance()->destroy();
  UITemplateDecoder decoder;
  decoder.decode(Value(assettest::zipBytes({{"dialog.json", "{}"}})), "lumenLibs/gameFieldUI.zip");
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  ASSERT_TRUE(templates->hasLib("lumenLibs/gameFieldUI.zip"));
  EXPECT_EQ(*templates->getTemplateLibFilesList("lumenLibs/gameFieldUI.zip"), std::vector<std::string>{"dialog.json"});
  // The name alone decides: even an empty bundle is refused. Unlike the texture decoder, this one
  // throws instead of setting lastError().
  EXPECT_EQ(errorText([&] { decoder.decode(Value(assettest::zipBytes({})), "lumenLibs/gameFieldUI.zip"); }),
            "Multiple registration of same lib with name lumenLibs/gameFieldUI.zip");
  templates->destroy();
}

TEST_F(DecoderTest, TheFontsBundleReachesTheFontRegistry) {
  // Replaces the registration of extra fonts with a counter, which shows how often the decoder got
  // as far as a readable atlas.
  struct Fonts : vantrel::ui::BitmapFontsManager {
    void registerExtraFonts() override { ++registered; }
    int registered = 0;
  };
  auto fonts = std::make_shared<Fonts>();
  // The instance is global, so the last line of the test has to take it out again.
  vantrel::ui::BitmapFontsManager::setInstance(fonts);
  FontsDecoder decoder;
  auto bundle = std::make_shared<TestBundle>(
      Entries{{"fontsAtlas.png", png(8, 8)}, {"fontsAtlas.xml", atlasXml({"DRAguSans-Bold"})}});
  decoder.decode(Value(std::static_pointer_cast<foundation::Object>(bundle)), "lumenLibs/fonts.zip");
  EXPECT_EQ(fonts->registered, 1);
  ASSERT_NE(fonts->atlas(), nullptr);
  EXPECT_NE(fonts->atlas()->getTexture("DRAguSans-Bold"), nullptr);
  EXPECT_EQ(bundle->disposals, 1);
  EXPECT_TRUE(log.has("BitmapFontsManager:Fonts loaded."));

  // A description that does not read: logged, no fonts registered.
  decoder.decode(Value(assettest::zipBytes({{"fontsAtlas.png", png()}, {"fontsAtlas.xml", "<SubTexture x=\"?\"/>"}})),
                 "lumenLibs/fonts.zip");
  // Still 1 from the first bundle: a refused description must stop before registerExtraFonts().
  EXPECT_EQ(fonts->registered, 1);
  EXPECT_TRUE(log.has("Fonts atlas refused"));
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
}

TEST_F(DecoderTest, CompressedSkeletonDataIsInflatedWhileRead) {
  // Three full chunks and five bytes more, so reading has to cross chunk borders and end in a
  // partly filled one.
  std::vector<std::uint8_t> plain(3 * host::zlib::AmfCompressedInput::CHUNK + 5);
  // k * 31 alone repeats every 256 bytes; k / 1024 shifts the pattern by one each 1024 bytes. Byte
  // 0 is 0 and byte 1024 is 1, so a repeated or misplaced block is noticed.
  for (std::size_t k = 0; k < plain.size(); ++k) plain[k] = static_cast<std::uint8_t>(k * 31 + k / 1024);
  const auto packed = contenttools::AmfWriter::compress(plain);

  EXPECT_EQ(vantrel::loader::ExtLumenFactory::decompressBytes(packed), plain);
  auto input = vantrel::loader::ExtLumenFactory::createInput(packed);
  // ASSERT and not EXPECT, so one wrong byte ends the test instead of reporting thousands of
  // followers.
  for (std::size_t k = 0; k < plain.size(); ++k) ASSERT_EQ(input->readByte(), plain[k]) << k;
  // Exactly plain.size() bytes were read, so the next read must raise the end error and not return
  // a stale byte.
  EXPECT_EQ(errorText([&] { input->readByte(); }), "Data end");
  EXPECT_NE(errorText([&] {
              vantrel::loader::ExtLumenFactory::decompressBytes({1, 2, 3});
            }).find("Corrupt zlib"),
            std::string::npos);
}
