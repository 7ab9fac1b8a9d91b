// The demo pack's language archives load and hold every text the screens ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/loader/resourceDecoders/LanguageDecoder.h"
#include "vantrel/resources/SocialTexts.h"
#include "vantrel/resources/T.h"

using vantrel::domain::TimeUtil;
using vantrel::resources::T;

namespace {

// Reads the archive as raw bytes and lets the decoder fill T, whose texts are static and outlive
// this function. A failed ASSERT returns only from here and not from the calling test, which goes
// on with whatever T then holds.
void load(const std::string& code) {
  std::ifstream in(std::string(M3_TEST_CONTENT_DIR) + "/locale/" + code + ".zip", std::ios::binary);
  ASSERT_TRUE(in) << code;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Declared before the decoder that keeps a pointer to it, so it is destroyed after it.
  foundation::events::EventDispatcher shared;
  vantrel::loader::resourceDecoders::LanguageDecoder decoder(&shared);
  decoder.decode(foundation::Value(bytes.str()), code);
  ASSERT_EQ(decoder.lastError(), "") << code;
  ASSERT_EQ(T::currentLang(), code);
}

std::vector<std::string> askedFor() {
  std::vector<std::string> ids = {"error_title", "error_message", "error_message_mob", "softUpdate_update",
                                  std::string("socialTexts_") + vantrel::resources::SocialTexts::FB_INVITE_BOX_TITLE};
  for (const char* key : {TimeUtil::T_DAYS, TimeUtil::T_HOURS, TimeUtil::T_MINUTES, TimeUtil::T_SECONDS,
                          TimeUtil::T_MINUTES_SHORT})
    ids.push_back(T::createIdForDomain(TimeUtil::T_DOMAIN, key));
  // Each unit has an array of plural forms, and every form is a text of its own that the archive
  // must hold.
  for (const auto& forms : {TimeUtil::DAYS, TimeUtil::HOURS, TimeUtil::MINUTES, TimeUtil::SECONDS})
    for (const char* key : forms) ids.push_back(T::createIdForDomain(TimeUtil::T_DOMAIN, key));
  return ids;
}

}  // namespace

TEST(LanguagePack, EveryLanguageHoldsTheScreensTexts) {
  for (const char* code : {"en", "ru"}) {
    load(code);
    // Expected, not asserted, so one run names all the missing texts of both languages.
    for (const std::string& id : askedFor()) EXPECT_TRUE(T::existsId(id)) << code << " " << id;
    EXPECT_NE(T::domainText("error", "message").find('\n'), std::string::npos) << code;
  }
  // T is shared by all tests of the process, so the loaded language is cleared away again.
  T::clear();
}

TEST(LanguagePack, SecondLanguageHasThreePluralForms) {
  load("ru");
  // The last digits choose the form: 1 takes the first, 22 the second and 5 the third. 21 minutes
  // (1260 seconds) takes the first again, which a plain "more than one" rule would get wrong.
  EXPECT_EQ(TimeUtil::secondToString(3600), "1 час");
  EXPECT_EQ(TimeUtil::secondToString(22 * 3600), "22 часа");
  EXPECT_EQ(TimeUtil::secondToString(5 * 3600), "5 часов");
  EXPECT_EQ(TimeUtil::secondToString(21 * 60), "21 минута");
  T::clear();
}
