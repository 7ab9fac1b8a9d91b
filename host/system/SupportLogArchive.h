#pragma once
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ILogSink.h"

namespace host::system {

// The zipped support log that the log uploads send: one entry per log file.
class SupportLogArchive {
 public:
  // A zip of the entries (name, content) in order; none when it cannot be built.
  static std::optional<std::vector<std::uint8_t>> pack(const std::vector<std::pair<std::string, std::string>>& entries);
  // A zip of the files that exist, each under its own file name.
  static std::optional<std::vector<std::uint8_t>> packFiles(const std::vector<std::string>& paths);
};

// The game's log files in one folder: this run's "current.log" and the run
// before's "previous.log". Lines reach the disk at once, so a crash keeps them.
class FileLog : public foundation::ILogSink {
 public:
  static constexpr const char* CURRENT = "current.log";
  static constexpr const char* PREVIOUS = "previous.log";
  // The archive of a run that ended in an error, sent by the next run.
  static constexpr const char* CRASH_ARCHIVE = "old_log.zip";

  explicit FileLog(std::string folder);

  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override;
  std::string getLogContent() override;
  // Both log files zipped; the error variant also keeps a copy as the crash
  // archive. No screenshot is taken on this platform.
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool isError, bool withScreenshot) override;

  const std::string& folder() const { return _folder; }
  std::string path(const char* name) const { return _folder + "/" + name; }

 private:
  std::string _folder;
  std::ofstream _out;
};

}  // namespace host::system
