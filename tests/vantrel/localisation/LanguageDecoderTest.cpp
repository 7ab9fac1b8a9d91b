/*
 * Hands zip archives built in memory to a language decoder and checks the static text table T, the
 * events on a shared dispatcher and the captured log. The fixture clears the table, installs its
 * own log sink and subscribes a listener before a test starts, then undoes the global parts
 * afterwards. A good archive must change the language and raise one event, while a bad one must
 * leave both alone and log a line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/loader/resourceDecoders/LanguageDecoder.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/resources/T.h"

using foundation::Value;
using vantrel::loader::resourceDecoders::LanguageDecoder;
using vantrel::resources::T;

namespace {

class Lines : public foundation::ILogSink {
 public:
  // Puts the channel first and a space before each value, so a test can recognise a message by how
  // its line begins.
  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override {
    std::string line(channel.value_or(""));
    for (const Value& v : values) line += " " + v.toString();
    lines.push_back(line);
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  std::vector<std::string> lines;
};

class Heard {
 public:
  void on(foundation::events::Event& event) { types.push_back(event.type()); }
  std::vector<std::string> types;
};

std::string archive(const std::string& entry, const std::string& content) {
  vantrel::location::LevelBundleWriter writer("");
  writer.addEntry(entry, content);
  return writer.bytes();
}

class LanguageDecoding : public ::testing::Test {
 protected:
  void SetUp() override {
    T::clear();
    Cc::setLogSink(&log);
    shared.addEventListener(T::LANG_CHANGED, foundation::events::EventListener(&heard, &Heard::on));
  }
  void TearDown() override {
    // The sink is a member of this fixture, so it has to be detached before the fixture is
    // destroyed.
    Cc::setLogSink(nullptr);
    T::clear();
  }

  Lines log;
  Heard heard;
  foundation::events::EventDispatcher shared;
  LanguageDecoder decoder{&shared};
};

}  // namespace

TEST_F(LanguageDecoding, InstallsTheLanguageAndTellsListeners) {
  decoder.decode(archive("ru.json", R"({"ver":"0.8","id":"ru","translations":{"common_ok":"Да"}})"), "ru");
  EXPECT_EQ(decoder.lastError(), "");
  EXPECT_EQ(T::currentLang(), std::string("ru"));
  // The file holds no dialog_ok, so the lookup falls back to common_ok.
  EXPECT_EQ(T::domainText("dialog", "ok"), "Да");
  EXPECT_EQ(heard.types, std::vector<std::string>{"lang_changed"});
}

TEST_F(LanguageDecoding, BadInputIsALoggedFailureNotACrash) {
  // A valid language goes in first, so that the failures below have something to preserve.
  decoder.decode(archive("en.json", R"({"ver":"0.8","id":"en","translations":{"a":"A"}})"), "en");
  heard.types.clear();
  log.lines.clear();
  const std::pair<Value, const char*> bad[] = {
      {archive("ru.json", R"({"ver":"0.9","translations":{}})"), "loaded version 0.9"},
      {archive("ru.json", R"({"ver":"0.8","translations":[]})"), "translations"},
      {archive("ru.json", "not json"), "JSON"},
      {archive("en.json", R"({"ver":"0.8"})"), "no ru.json"},
      {Value(std::string("not a zip")), "no ru.json"},
      {Value(), "no ru.json"},
  };
  for (const auto& [item, reason] : bad) {
    decoder.decode(item, "ru");
    EXPECT_NE(decoder.lastError().find(reason), std::string::npos) << decoder.lastError();
    EXPECT_EQ(T::currentLang(), std::string("en"));
    EXPECT_EQ(T::text("a"), "A");
  }
  EXPECT_TRUE(heard.types.empty());
  int failures = 0;
  // A position of 0 means the line starts with the message; the comparison then adds 1, giving one
  // line per bad input.
  for (const std::string& line : log.lines) failures += line.find("CoreResourceLoader Language ru not loaded") == 0;
  EXPECT_EQ(failures, 6);
}
