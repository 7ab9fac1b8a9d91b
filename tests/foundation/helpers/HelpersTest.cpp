/*
 * Tests three small helpers: a lookup of language and country codes, a picture function that
 * returns its input, and a named store of start times. The lookup takes the device and current
 * language from callbacks held in static state, so a fixture installs them and removes them after
 * each test. The time store is static as well and is not cleared here, so its test uses a
 * different name for each situation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/misc/TimeMeter.h"
#include "foundation/utils/CountyHelper.h"
#include "foundation/utils/PhotoUtil.h"

using vantrel::misc::TimeMeter;
using vantrel::utils::CountyHelper;

namespace {

// Installs language sources for one test and removes them again.
class CountyHelperTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The device callback captures this fixture, so leaving it installed would let a later test
    // call into a destroyed object.
    CountyHelper::setDeviceLangSource(nullptr);
    CountyHelper::setCurrentLangSource(nullptr);
  }
  void deviceSpeaks(std::string lang) {
    // lang is captured by value because the callback is called after this function has returned.
    CountyHelper::setDeviceLangSource([this, lang] {
      ++deviceAsked;
      return lang;
    });
  }
  int deviceAsked = 0;
};

std::int64_t wallMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

TEST_F(CountyHelperTest, ListsAreExactAndCaseSensitive) {
  for (const char* lang : {"az", "hy", "be", "ka", "kk", "ky", "ru", "tg", "tk", "uz", "uk"})
    EXPECT_TRUE(CountyHelper::isSNGLanguage(lang)) << lang;
  for (const char* code : {"AZ", "AM", "BY", "GE", "KZ", "KG", "MD", "RU", "TM", "TJ", "UZ", "UA"})
    EXPECT_TRUE(CountyHelper::isSNGCountryCode(code)) << code;
  // Languages and countries are separate lists: "md" is only a country and "UK" only a language,
  // apart from case. A trailing space is not trimmed.
  for (const char* other : {"RU", "en", "", "ru ", "md"}) EXPECT_FALSE(CountyHelper::isSNGLanguage(other)) << other;
  for (const char* other : {"ru", "DE", "", "UK"}) EXPECT_FALSE(CountyHelper::isSNGCountryCode(other)) << other;
}

TEST_F(CountyHelperTest, CountryAsksTheDeviceLanguageFirst) {
  struct Case {
    const char* device;
    const char* code;
    bool expected;
  } cases[] = {
      {"ru", "DE", true}, {"en", "DE", false}, {"en", "UA", true}, {"en", "", false},
      {"ru", "", true},   {"en", "MD", true},  {"en", "ua", false},
  };
  for (const auto& c : cases) {
    deviceSpeaks(c.device);
    EXPECT_EQ(CountyHelper::isSNGCountry(c.code), c.expected) << c.device << " " << c.code;
    // One question per lookup, whether the language decides, as with "ru" and "DE", or the country
    // code has to. The counter is reset for the next row.
    EXPECT_EQ(deviceAsked, 1);
    deviceAsked = 0;
  }
}

TEST_F(CountyHelperTest, DefaultsWithoutSources) {
  // With no callback and no code there is nothing to match, so the answer is false; a listed code
  // still works on its own.
  EXPECT_FALSE(CountyHelper::isSNGCountry());
  EXPECT_TRUE(CountyHelper::isSNGCountry("RU"));
  EXPECT_FALSE(CountyHelper::isCurrentSNGLanguage());
}

TEST_F(CountyHelperTest, CurrentLanguage) {
  CountyHelper::setCurrentLangSource([] { return std::string("kk"); });
  EXPECT_TRUE(CountyHelper::isCurrentSNGLanguage());
  CountyHelper::setCurrentLangSource([] { return std::string("de"); });
  EXPECT_FALSE(CountyHelper::isCurrentSNGLanguage());
}

TEST(PhotoUtil, ReturnsThePictureUnchanged) {
  auto picture = std::make_shared<foundation::Object>();
  EXPECT_EQ(vantrel::utils::PhotoUtil::roundPhoto(picture, 50, 8.0, true), picture);
}

TEST(TimeMeter, StoresWallClockStartsByName) {
  EXPECT_FALSE(TimeMeter::timeOf("never").has_value());
  // With false as second argument, ending a name that was never started does not create an entry.
  // Without that argument, end() stores the current time even for an unstarted name.
  TimeMeter::end("never", false);
  EXPECT_FALSE(TimeMeter::timeOf("never").has_value());

  std::int64_t before = wallMillis();
  TimeMeter::end("unstarted");
  TimeMeter::start("load");
  std::int64_t after = wallMillis() + 1;
  for (const char* name : {"unstarted", "load"}) {
    ASSERT_TRUE(TimeMeter::timeOf(name).has_value()) << name;
    // The bounds are widened by a millisecond on both sides, since each reading is cut to whole
    // milliseconds.
    EXPECT_GE(*TimeMeter::timeOf(name), before - 1);
    EXPECT_LE(*TimeMeter::timeOf(name), after);
  }

  TimeMeter::start("kept");
  auto kept = TimeMeter::timeOf("kept");
  TimeMeter::end("kept", false);
  // Passing false also leaves an existing start time in place.
  EXPECT_EQ(TimeMeter::timeOf("kept"), kept);
}
