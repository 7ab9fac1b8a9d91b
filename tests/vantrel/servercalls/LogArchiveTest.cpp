/*
 * Writes lines through a file log, lets the device log call pack them, and opens the resulting zip
 * to see which lines went into which entry. The archive is taken once from the call's parameters
 * and once from the form the test server received. A last case has a log folder that cannot be
 * created. The log sink is global, so a test installs its own log and the fixture removes it
 * afterwards.
 */
#include <zip.h>

#include <fstream>
#include <map>

#include "ServerCallsFixture.h"
#include "foundation/Cc.h"
#include "host/system/FileLayer.h"
#include "host/system/SupportLogArchive.h"
#include "vantrel/net/ApiConnectorHelper.h"
#include "vantrel/net/methods/LogMethods.h"

namespace servercalls {
namespace {

using host::system::FileLog;

// Every entry of a zip archive, by name; none when it does not open.
std::optional<std::map<std::string, std::string>> unzip(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The zero leaves the buffer with the caller: libzip reads from bytes without copying or freeing
  // them, so they must outlive the archive, which is closed before returning.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  zip_error_fini(&error);
  if (!archive) {
    // A successful open takes over the source, and zip_close releases it later. After a failed
    // open it still belongs to the caller and must be freed here.
    if (source) zip_source_free(source);
    return std::nullopt;
  }
  std::map<std::string, std::string> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    // Sized from the entry's uncompressed length. An entry that cannot be opened stays in the map,
    // filled with zero bytes.
    std::string content(static_cast<std::size_t>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file) {
      zip_fread(file, content.data(), content.size());
      zip_fclose(file);
    }
    entries[stat.name] = content;
  }
  zip_close(archive);
  return entries;
}

// Gives an empty string when the parameter is not an object or holds something other than form
// bytes.
std::string bytesOf(const Value& value) {
  auto bytes = value.isObject() ? value.as<vantrel::net::FormBytes>() : nullptr;
  return bytes ? bytes->bytes : std::string();
}

class LogArchive : public ServerCalls {
 protected:
  void TearDown() override {
    // The logs are locals of the test bodies and already destroyed here, also when an assertion
    // ended the test early. The sink must be cleared before the base class tears down, or a line
    // logged there would go through a dangling pointer.
    Cc::setLogSink(nullptr);
    ServerCalls::TearDown();
  }
  std::string logs() const { return folder + "/logs"; }
};

TEST_F(LogArchive, TheDeviceLogUploadsTheZippedLogFilesOfThisRunAndTheOneBefore) {
  {
    // The inner scope plays the earlier run. Its log is gone before the second one opens the same
    // folder, which moves the old lines to PREVIOUS and starts CURRENT afresh.
    FileLog earlier(logs());
    Cc::setLogSink(&earlier);
    Cc::logch("Run", "line of the earlier run");
    Cc::setLogSink(nullptr);
  }
  FileLog log(logs());
  Cc::setLogSink(&log);
  Cc::logch("Support", "the player asks for help");
  EXPECT_NE(log.getLogContent().find("[Support] the player asks for help"), std::string::npos);

  vantrel::net::methods::MethodSendDeviceLog call("help", false);
  Value params = Value::map();
  call.addParamsIntoDictionary(params);
  const auto entries = unzip(bytesOf(params["log"]));
  ASSERT_TRUE(entries) << "the upload is a zip archive";
  ASSERT_TRUE(entries->count(FileLog::CURRENT) && entries->count(FileLog::PREVIOUS));
  EXPECT_NE(entries->at(FileLog::CURRENT).find("the player asks for help"), std::string::npos);
  EXPECT_NE(entries->at(FileLog::PREVIOUS).find("line of the earlier run"), std::string::npos);
  EXPECT_EQ(entries->at(FileLog::CURRENT).find("earlier run"), std::string::npos);
  // Has to be checked before the "err" call below, which does leave this file behind.
  EXPECT_FALSE(host::system::FileLayer::exists(log.path(FileLog::CRASH_ARCHIVE))) << "only an error report keeps one";

  // An error report keeps the same archive for the next run.
  vantrel::net::methods::MethodSendDeviceLog error("err", false);
  Value errorParams = Value::map();
  error.addParamsIntoDictionary(errorParams);
  const std::optional<std::string> kept = host::system::FileLayer::read(log.path(FileLog::CRASH_ARCHIVE));
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, bytesOf(errorParams["log"]));
  ASSERT_TRUE(unzip(*kept));
  EXPECT_NE(unzip(*kept)->at(FileLog::CURRENT).find("the player asks for help"), std::string::npos);
}

TEST_F(LogArchive, AnUploadAtOnceLeavesAsAMultipartFileThroughTheNetworkSource) {
  FileLog log(logs());
  Cc::setLogSink(&log);
  Cc::logch("Support", "text to find on the server");
  internet(true);
  connector->callImmediately(std::make_shared<vantrel::net::methods::MethodSendDeviceLog>("help", false));
  // Waits for the helper to have nothing pending as well as for the request to arrive, so the
  // upload has finished before its record is read.
  ASSERT_TRUE(pump([&] { return server->count() >= 1 && connector->helper()->pending() == 0; }));
  const auto got = server->received().back();
  EXPECT_EQ(got.call, "device.log");
  EXPECT_TRUE(got.multipart);
  EXPECT_EQ(got.headers.count("X-M3ServerVersion"), 0u) << "a multipart upload carries no extra headers";
  ASSERT_TRUE(got.form.count("log"));
  const auto entries = unzip(got.form.at("log"));
  ASSERT_TRUE(entries);
  EXPECT_NE(entries->at(FileLog::CURRENT).find("text to find on the server"), std::string::npos);
  // Nothing secret went into the log file either.
  EXPECT_EQ(log.getLogContent().find(TOKEN), std::string::npos);
}

TEST_F(LogArchive, AFolderThatCannotHoldTheLogGivesNoArchiveAndNoCrash) {
  // A plain file takes the parent folder's name, so the log folder beneath it cannot be made.
  std::ofstream(folder + "/blocked") << "a file where the folder should be";
  FileLog log(folder + "/blocked/logs");
  Cc::setLogSink(&log);
  Cc::logch("Support", "lost line");
  EXPECT_EQ(log.getLogContent(), "");
  EXPECT_FALSE(log.getZippedLogs(false, false)) << "no log file, nothing to pack";
  vantrel::net::methods::MethodSendDeviceLog call("help", false);
  Value params = Value::map();
  call.addParamsIntoDictionary(params);
  // The key must still be there with no value, which is different from the parameter being left
  // out.
  EXPECT_TRUE(params.has("log") && params["log"].isNone()) << "the upload goes without an archive";
}

}  // namespace
}  // namespace servercalls
