// Linked into every test program: any logged line that holds a test secret
// fails the test that logged it. Secrets in tests carry "SECRET" in their text
// (tokens, keys, receipts, push and social tokens), so the whole suite checks
// that none of them is ever logged, not only the tests written for it.
#include <gtest/gtest.h>

#include <string>

#include "foundation/LogWatch.h"

namespace {

class SecretWatch : public ::testing::Environment {
 public:
  void SetUp() override {
    foundation::setLogWatcher([](const std::string& line) {
      if (line.find("SECRET") != std::string::npos) ADD_FAILURE() << "a secret reached the log: " << line;
    });
  }
  void TearDown() override { foundation::setLogWatcher(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const watch = ::testing::AddGlobalTestEnvironment(new SecretWatch);

}  // namespace
