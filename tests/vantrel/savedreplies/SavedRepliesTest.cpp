/*
 * Runs the saved-reply store against real files in a test folder and checks which source answers a
 * read: the saved file, the generation kept beside it, the built-in copy or nothing. The reply's
 * "who" text differs per source, so a wrong choice shows up as a wrong name. Tests write either
 * through LocalDataProcessor, which adds the check value, or straight to disk to plant damaged
 * content, and then read through the processor. Mode, the enabled flag, paths and hooks are static
 * state, so they have to be set before a test touches files and put back afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/MemoryLog.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/Md5Extension.h"
#include "host/system/BuiltinResources.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/services/FullDiskManager.h"

using foundation::Value;
using host::system::FileLayer;
using vantrel::domain::LocalDataHelper;
using vantrel::domain::LocalDataProcessor;

namespace {

// Keeps its trailing space because the command name is appended directly when a log line is
// searched for.
const char* const MISMATCH = "LocalDataProcessor.getSavedResponse :: hash doesn't match ";

class SavedReplies : public testsupport::DataFolderTest {
 protected:
  // The base set-up runs first because the built-in path is built from its folder. The store
  // starts enabled and in "qa" mode, where file names equal the commands.
  void SetUp() override {
    DataFolderTest::SetUp();
    builtin = folder + "/builtin";
    host::system::BuiltinResources::setFolder(builtin);
    LocalDataHelper::resetPath();
    LocalDataHelper::mode = "qa";
    LocalDataProcessor::enabled = true;
  }
  // Puts the static settings back before the base fixture finishes. Clearing the disk callback
  // matters because the full-disk test registers a lambda holding a reference to one of its local
  // variables.
  void TearDown() override {
    LocalDataProcessor::enabled = false;
    LocalDataHelper::mode = "";
    LocalDataHelper::resetPath();
    host::system::BuiltinResources::setFolder("");
    vantrel::services::FullDiskManager::setCallback(nullptr);
    DataFolderTest::TearDown();
  }
  // Saved files and built-in copies share this layout: a 32-character check value followed
  // directly by the JSON it was computed from.
  static std::string signed_(const std::string& json) { return LocalDataProcessor::calcKey(json) + json; }
  // Joins the text without escaping, so the name must not contain quotes or backslashes.
  static std::string reply(const std::string& who) { return "{\"response\":{\"who\":\"" + who + "\"}}"; }
  static std::string who(const Value& v) { return v["response"]["who"].toString(); }
  // The result depends on the current mode, so set the mode before calling this; in "release" the
  // file name is a hash.
  std::string saved(const std::string& command) const {
    return LocalDataHelper::filePath(command, LocalDataProcessor::DOMAIN_COMMANDS);
  }
  // Writes the bytes as given, with no check value added and without touching the ".back"
  // generation. The fallback test depends on both.
  void writeSaved(const std::string& command, const std::string& content) {
    FileLayer::ensureFolder(LocalDataHelper::PATH() + "commands");
    FileLayer::replace(saved(command), content, saved(command) + ".t");
  }
  // Uses the plain command plus ".bytes" in every mode, since built-in names are not hashed even
  // in "release".
  void writeBuiltin(const std::string& command, const std::string& content) {
    FileLayer::ensureFolder(builtin + "/Dynamic/commands");
    FileLayer::replace(builtin + "/Dynamic/commands/" + command + ".bytes", content, builtin + "/t");
  }
  // Searches from a given index only, because the log is shared and an earlier pass may have left
  // the same line in it. A part of a line is enough to match.
  static bool logged(const std::string& line, std::size_t from) {
    const auto& lines = foundation::MemoryLog::instance().lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(line) != std::string::npos) return true;
    return false;
  }
  static std::size_t logMark() { return foundation::MemoryLog::instance().lines().size(); }
  // Takes the normal write path: it adds the check value, keeps the previous reply as the back
  // generation, and does nothing while the store is disabled.
  static void save(const std::string& command, const std::string& whoValue) {
    LocalDataProcessor::updateSavedResponse(command, Value::map({{"response", Value::map({{"who", whoValue}})}}));
  }

  std::string builtin;
};

}  // namespace

// In "qa" and "dev" the name is the command itself. In "release" it is the MD5 of mode and command
// joined, here of "releaseuser.get#data".
TEST_F(SavedReplies, FileNamesFollowTheBuildMode) {
  EXPECT_EQ(LocalDataHelper::PATH(), folder + "/localData/");
  for (const char* mode : {"qa", "dev"}) {
    LocalDataHelper::mode = mode;
    EXPECT_EQ(LocalDataHelper::commandToFileName("user.get#data", false), "user.get#data");
  }
  LocalDataHelper::mode = "release";
  EXPECT_EQ(LocalDataHelper::commandToFileName("user.get#data", false),
            vantrel::misc::Md5Extension::encode("releaseuser.get#data"));
  EXPECT_EQ(LocalDataHelper::commandToFileName("user.get#data", true), "user.get#data.bytes");
  save("user.get#data", "me");
  EXPECT_TRUE(FileLayer::exists(folder + "/localData/commands/" + vantrel::misc::Md5Extension::encode("releaseuser.get#data")));
}

// Covers 2 modes, 6 file states and 2 built-in settings, 24 combinations in all. The built-in copy
// may answer only when nothing was saved; a damaged file gives no value and a log line.
TEST_F(SavedReplies, VerifiedReadByModeSavedFileAndBuiltInCopy) {
  enum Saved { Present, Absent, Tampered, Truncated, Empty, NotUtf8 };
  for (const char* mode : {"qa", "release"})
    for (Saved state : {Present, Absent, Tampered, Truncated, Empty, NotUtf8})
      for (bool withBuiltin : {true, false}) {
        SCOPED_TRACE(std::string(mode) + " saved state " + std::to_string(state) + (withBuiltin ? " with" : " without"));
        LocalDataHelper::mode = mode;
        // Both the store and the built-in folder are emptied on each pass; otherwise a file from
        // the previous combination would answer in the Absent case.
        LocalDataHelper::resetCache();
        FileLayer::removeTree(builtin);
        const std::string command = "config.game";
        if (withBuiltin) writeBuiltin(command, signed_(reply("builtin")));
        const std::string good = signed_(reply("saved"));
        switch (state) {
          case Present: writeSaved(command, good); break;
          case Absent: break;
          // Cuts the closing quote and two braces and puts them back after an "x", so "saved"
          // becomes "savedx". The JSON still parses and only the check value gives the change
          // away.
          case Tampered: writeSaved(command, good.substr(0, good.size() - 3) + "x\"}}"); break;
          // Twenty characters are fewer than the 32 of the check value, so no JSON is left at all.
          case Truncated: writeSaved(command, good.substr(0, 20)); break;
          case Empty: writeSaved(command, ""); break;
          // The check value is computed over these same bytes, yet the read has to refuse them:
          // 0xff and 0xfe never occur in valid UTF-8.
          case NotUtf8: {
            const std::string json = "{\"response\":{\"who\":\"\xff\xfe\"}}";
            writeSaved(command, LocalDataProcessor::calcKey(json) + json);
            break;
          }
        }
        const std::size_t mark = logMark();
        const Value got = LocalDataProcessor::getSavedResponse(command);
        if (state == Present) {
          EXPECT_EQ(who(got), "saved");
        } else if (state == Absent) {
          if (withBuiltin)
            EXPECT_EQ(who(got), "builtin");
          else
            EXPECT_TRUE(got.isNone());
        } else {
          EXPECT_TRUE(got.isNone());  // never the built-in copy once a file was saved
          EXPECT_TRUE(logged(MISMATCH + command, mark));
          EXPECT_TRUE(FileLayer::exists(saved(command)));  // left as it was
        }
      }
}

// While the store is disabled, normal reads return nothing and saves are ignored, but
// forceGetResponse still reads what is on disk.
TEST_F(SavedReplies, ReadsNeedTheStoreEnabledExceptTheForcedOnes) {
  save("config.launchVars", "me");
  LocalDataProcessor::enabled = false;
  EXPECT_TRUE(LocalDataProcessor::getSavedResponse("config.launchVars").isNone());
  save("config.launchVars", "other");  // ignored while disabled
  EXPECT_EQ(who(LocalDataProcessor::forceGetResponse("config.launchVars", false)), "me");
  // These 32 leading characters are not computed from the JSON. The forced read of the built-in
  // copy drops them and returns what follows.
  writeBuiltin("config.launchVars", "0123456789abcdef0123456789abcdef" + reply("packaged"));
  EXPECT_EQ(who(LocalDataProcessor::forceGetResponse("config.launchVars", true)), "packaged");
  EXPECT_EQ(*LocalDataProcessor::forceGetRawResponce("config.launchVars", true), reply("packaged"));
  // The check value matches here, but the JSON is an array and a reply has to be a map, so the
  // result is none.
  writeSaved("config.launchVars", signed_("[1,2]"));
  EXPECT_TRUE(LocalDataProcessor::forceGetResponse("config.launchVars", false).isNone());
}

TEST_F(SavedReplies, TheLayoutIsTheCheckValueThenTheJsonOwnerOnly) {
  save("user.get#data", "me");
  const std::string content = *FileLayer::read(saved("user.get#data"));
  const std::string json = content.substr(32);
  // The hash covers the 30-character key followed by the JSON, so changing either one changes the
  // first 32 characters.
  EXPECT_EQ(content.substr(0, 32), vantrel::misc::Md5Extension::encode(LocalDataProcessor::KEY() + json));
  EXPECT_EQ(LocalDataProcessor::KEY().size(), 30u);
  EXPECT_EQ(json.back(), '}');
  // Masking with 0777 leaves the permission bits: read and write for the owner on the file, full
  // owner access on the folder, nothing for others.
  struct stat st {};
  ASSERT_EQ(::stat(saved("user.get#data").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((folder + "/localData/commands").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  save("user.get#data", "again");
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#data")), "again");
  EXPECT_FALSE(FileLayer::exists(folder + "/localData/commands/tempfile"));
  // The previous generation stays beside it.
  EXPECT_EQ(who(LocalDataProcessor::jsonToDictionary(
                LocalDataHelper::readBackResponse("user.get#data", "commands")->json)),
            "me");
}

// A failed write must leave the earlier reply readable and report the command name exactly once.
TEST_F(SavedReplies, AFullDiskKeepsTheSavedReplyAndIsReported) {
  save("user.get#levels", "old");
  std::vector<std::string> reports;
  vantrel::services::FullDiskManager::setCallback([&](const std::string& what) { reports.push_back(what); });
  FileLayer::setDiskFull(true);
  save("user.get#levels", "new");
  FileLayer::setDiskFull(false);
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#levels")), "old");
  EXPECT_EQ(reports, std::vector<std::string>{"user.get#levels"});
}

// The hook throws right after a chosen step, which leaves the disk as an interrupted save would.
// Up to BackupKept the old reply is read, from Replaced on the new one.
TEST_F(SavedReplies, AWriteStoppedAfterAnyStepLeavesTheOldOrTheNewReply) {
  writeBuiltin("user.get#data", signed_(reply("builtin")));
  struct Case {
    FileLayer::Step stopAt;
    const char* expected;
  };
  for (const Case& c : {Case{FileLayer::Step::TempWritten, "old"}, Case{FileLayer::Step::BackupKept, "old"},
                        Case{FileLayer::Step::Replaced, "new"}}) {
    LocalDataHelper::resetCache();
    // Two saves first, so the back generation holds "older". A read that fell back too far would
    // then return that instead of "old".
    save("user.get#data", "older");
    save("user.get#data", "old");
    FileLayer::setFaultHook([&](FileLayer::Step s) {
      if (s == c.stopAt) throw testsupport::Interrupted();
    });
    EXPECT_THROW(save("user.get#data", "new"), testsupport::Interrupted);
    // The hook has to be cleared before the next save, or that save would be interrupted as well.
    FileLayer::setFaultHook(nullptr);
    EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#data")), c.expected);
    save("user.get#data", "next");  // the next write cleans up after the stopped one
    EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#data")), "next");
  }
}

TEST_F(SavedReplies, AMissingOrDamagedFileFallsBackToTheKeptGeneration) {
  writeBuiltin("user.get#data", signed_(reply("builtin")));
  save("user.get#data", "old");
  save("user.get#data", "new");
  const std::string file = saved("user.get#data");
  // After the two saves the back generation holds "old". This direct write damages only the
  // current file, so the read moves on to the back copy.
  writeSaved("user.get#data", "garbage");
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#data")), "old");
  FileLayer::remove(file);
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("user.get#data")), "old");
  EXPECT_EQ(who(LocalDataProcessor::forceGetResponse("user.get#data", false)), "old");
  // A damaged backup beside a missing file: something was saved, so no built-in copy.
  FileLayer::replace(file + ".back", "broken", file + ".t");
  EXPECT_TRUE(LocalDataProcessor::getSavedResponse("user.get#data").isNone());
}

// Each round forks a writer, kills it at an arbitrary moment and reads the store from the parent.
// SIGKILL cannot be caught, so the writer gets no chance to tidy up.
TEST_F(SavedReplies, AKilledWriterNeverLosesTheSavedReply) {
  writeBuiltin("user.get#data", signed_(reply("builtin")));
  save("user.get#data", "0");
  // A fixed seed repeats the same series of delays, from 2000 to 21999 microseconds, though the
  // point where the writer is hit still varies.
  std::mt19937 random(20261230);
  int advanced = 0;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child loops until it is killed and never returns into the test framework. Values
      // identify their round: round 2, write 5 is "2000005".
      for (int n = 1;; ++n) save("user.get#data", std::to_string(round * 1000000 + n));
    }
    ::usleep(2000 + random() % 20000);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting for the child guarantees that nobody is writing any more when the parent reads.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const Value got = LocalDataProcessor::getSavedResponse("user.get#data");
    ASSERT_TRUE(got.isMap()) << "round " << round;
    EXPECT_NE(who(got), "builtin");
    // Writers never produce "0", so any other value came from a child. Once one write has landed,
    // later rounds count too, even if their own writer saved nothing.
    if (who(got) != "0") ++advanced;
  }
  EXPECT_GT(advanced, 0);  // the writer was caught at work, not before its first write
}

TEST_F(SavedReplies, ResetCacheEmptiesTheStoreButKeepsItsFolder) {
  LocalDataHelper::resetCache();  // nothing saved yet: nothing happens
  save("config.game", "a");
  // A file outside the commands folder shows that the reset clears everything in the store, not
  // just the replies.
  FileLayer::replace(LocalDataHelper::PATH() + "loose", "x", LocalDataHelper::PATH() + "t");
  LocalDataProcessor::resetCache();
  EXPECT_TRUE(FileLayer::isFolder(LocalDataHelper::PATH()));
  EXPECT_FALSE(FileLayer::isFolder(LocalDataHelper::PATH() + "commands"));
  EXPECT_FALSE(FileLayer::exists(LocalDataHelper::PATH() + "loose"));
}

TEST_F(SavedReplies, OldSavesMoveInOnlyFromAnotherStandardFolder) {
  const std::string standard = folder + "/standard";
  FileLayer::ensureFolder(standard + "/localData/commands");
  FileLayer::replace(standard + "/localData/commands/config.game", signed_(reply("moved")), standard + "/t");
  LocalDataHelper::fixAndroidSaveData();  // same folders: nothing
  EXPECT_FALSE(FileLayer::isFolder(LocalDataHelper::PATH()));

  // With a different standard folder and no store yet, the old files are copied over; both
  // conditions are needed.
  host::system::DataFolder::setStandardPath(standard);
  LocalDataHelper::fixAndroidSaveData();
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("config.game")), "moved");
  EXPECT_TRUE(FileLayer::exists(standard + "/localData/commands/config.game"));  // never deleted

  save("config.game", "mine");
  LocalDataHelper::fixAndroidSaveData();  // the store exists: nothing
  EXPECT_EQ(who(LocalDataProcessor::getSavedResponse("config.game")), "mine");
  EXPECT_THROW(LocalDataHelper::DirectoryCopy(folder + "/none", folder + "/x", true), foundation::errors::Error);
}

#ifdef M3_TEST_CONTENT_DIR
TEST_F(SavedReplies, TheDemoPackCarriesValidBuiltInCopies) {
  // Replaces the folder chosen in the set-up. Nothing has been saved, so each read has to be
  // answered by the built-in copy.
  host::system::BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
  for (const char* command : {"config.launchVars", "config.game", "user.template"})
    EXPECT_TRUE(LocalDataProcessor::getSavedResponse(command)["response"].isMap()) << command;
}
#endif
