// The network library's function table: opened by name, every call bound,
// and a library that is missing or is not libcurl named in the error.
#include <gtest/gtest.h>

#include <string>

#include "host/net/CurlLibrary.h"

namespace {

using host::net::CurlLibrary;

TEST(CurlLibrary, TheInstalledLibraryBindsEveryCall) {
  const CurlLibrary library(CurlLibrary::FILE_NAME);
  EXPECT_TRUE(library.ok()) << library.error();
  EXPECT_EQ(library.error(), "");
  const CurlLibrary& shared = CurlLibrary::get();
  ASSERT_TRUE(shared.ok()) << shared.error();
  EXPECT_STREQ(shared.easy_strerror(CURLE_OK), library.easy_strerror(CURLE_OK));
}

TEST(CurlLibrary, AMissingOrWrongLibraryIsNamedInTheError) {
  struct Case {
    const char* file;
    std::string error;
  };
  for (const Case& c : {Case{"libm3-no-such-curl.so.4", "cannot load libm3-no-such-curl.so.4: "},
                        Case{"libz.so.1", "libz.so.1 lacks curl_global_init"}}) {
    SCOPED_TRACE(c.file);
    const CurlLibrary library(c.file);
    EXPECT_FALSE(library.ok());
    EXPECT_EQ(library.error().substr(0, c.error.size()), c.error);
  }
}

}  // namespace
