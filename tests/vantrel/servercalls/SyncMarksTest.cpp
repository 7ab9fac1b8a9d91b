/*
 * Checks the needSync marks that tell which level and location records still have to be uploaded.
 * Progress is written to the store and flushed, an upload is started by the returning connection
 * or by MethodUserSync, and the test then compares the levels the server received with the marks
 * left in the store and its files.
 */
#include "ServerCallsFixture.h"
#include "vantrel/net/methods/UserMethods.h"

namespace servercalls {
namespace {

using SyncMarks = ServerCalls;

// The upload is either a request of its own with a data field or the first command of a batch, so
// both places are tried. Without a list of levels the result is empty.
std::vector<int> uploadedLevels(const testsupport::GameTestServer::Received& got) {
  std::vector<int> numbers;
  Value data = json(got.form.count("data") ? got.form.at("data") : "");
  if (!data.isMap() && got.commands.isArray() && got.commands.size() > 0) data = got.commands[0]["data"];
  for (const Value& r : data["levels"].isArray() ? data["levels"].asArray() : foundation::ValueArray{})
    numbers.push_back(r["level"].toInt());
  return numbers;
}

TEST_F(SyncMarks, AConfirmedUploadClearsTheMarksOfWhatItCarried) {
  // Two levels played offline, written to disk with their marks.
  store->levels()->updateLevelParams(2, true, 200, 2);
  // Finishing level 2 opens level 3, so both records are marked and the upload carries 2 and 3.
  store->levels()->openNextLevel(2).set("needSync", true);
  store->locations()->completeLocation(1).set("needSync", true);
  store->flush();
  store->m3Sync()->setLocalChanged(true);
  goOnline(true);
  ASSERT_FALSE(store->m3Sync()->needSync()) << "the returning connection uploaded the progress";
  auto got = server->received();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(uploadedLevels(got.back()), (std::vector<int>{2, 3}));
  for (const char* file : {"user.get#levels", "user.get#data"}) {
    const Value saved = verifiedFile(file);
    for (const char* list : {"levels", "locations"})
      for (const Value& r : saved[list].isArray() ? saved[list].asArray() : foundation::ValueArray{})
        EXPECT_FALSE(r.has("needSync")) << file << " " << text(r);
  }

  // A record changed while its upload was under way keeps its mark.
  store->levels()->updateLevelParams(3, false, 0, 0);
  store->flush();
  rules = [this](const std::string& call, const Value&) {
    // The rule runs while the server handles the request, after its content was fixed and before
    // the store sees the reply. The confirmation covers the old result, so it must not clear the
    // mark of the new one.
    if (call == "user.sync") store->levels()->updateLevelParams(3, true, 900, 3);
    return Value();
  };
  const Value reply = call(std::make_shared<vantrel::net::methods::MethodUserSync>(true));
  ASSERT_FALSE(reply.has("error")) << text(reply);
  got = server->received();
  EXPECT_EQ(uploadedLevels(got.back()), std::vector<int>{3});
  EXPECT_TRUE(store->levels()->findLevel(3)["needSync"].toBool()) << "the newer result waits for the next upload";
  store->flush();
  rules = nullptr;
  call(std::make_shared<vantrel::net::methods::MethodUserSync>(true));
  got = server->received();
  EXPECT_EQ(uploadedLevels(got.back()), std::vector<int>{3});
  EXPECT_FALSE(store->levels()->findLevel(3).has("needSync"));
  // Position 2 holds level 3, and 900 is the result saved during the first upload.
  EXPECT_EQ(model.snapshot()["levels"][2]["scores"].toInt(), 900);
}

TEST_F(SyncMarks, AnUploadOfAGrownMapReachesTheServer) {
  // Levels 3 to 90 are marked, which makes 90 - 3 + 1 = 88 uploaded records, while the server ends
  // up with 90 levels in total.
  for (int lv = 3; lv <= 90; ++lv) store->levels()->createLevel(lv).set("needSync", true);
  store->flush();
  goOnline(true);
  const Value reply = call(std::make_shared<vantrel::net::methods::MethodUserSync>(true));
  ASSERT_FALSE(reply.has("error")) << text(reply);
  const auto got = server->received();
  ASSERT_FALSE(got.empty());
  EXPECT_GT(got.back().form.at("commands").size(), 8192u) << "a form body past 8 KB";
  EXPECT_EQ(uploadedLevels(got.back()).size(), 88u);
  EXPECT_EQ(model.snapshot()["levels"].size(), 90u);
}

}  // namespace
}  // namespace servercalls
