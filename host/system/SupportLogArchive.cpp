/*
 * Writes the game's log lines to a file and packs log files into a zip held in memory. FileLog
 * moves the last run's file aside when constructed, then appends and flushes line by line. For an
 * upload it passes both paths to packFiles, which reads what exists and lets pack build the
 * archive with libzip. Failures show up as an empty result or as dropped lines.
 */
#include "host/system/SupportLogArchive.h"

#include <zip.h>

#include <exception>
#include <filesystem>
#include <system_error>

#include "host/system/FileLayer.h"

namespace host::system {

namespace {
constexpr time_t FIXED_MTIME = 946684800;  // 2000-01-01: equal logs give equal archives
}

std::optional<std::vector<std::uint8_t>> SupportLogArchive::pack(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  if (entries.empty()) return std::nullopt;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!out) {
    zip_error_fini(&error);
    return std::nullopt;
  }
  // On success the archive takes over the source; on failure it still belongs to this function,
  // which must free it.
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(out);
    zip_error_fini(&error);
    return std::nullopt;
  }
  // Keep the buffer past zip_close, which writes into it and lets go.
  zip_source_keep(out);
  // Gives up the unwritten archive first, then the extra reference kept above.
  auto abandon = [&] {
    zip_discard(archive);
    zip_source_free(out);
    zip_error_fini(&error);
    return std::nullopt;
  };
  for (const auto& [name, content] : entries) {
    // The entries' texts outlive zip_close, which reads them.
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    // An added source belongs to the archive, so it is freed here only when adding failed. With
    // the overwrite flag, a later entry of the same name replaces the earlier one.
    const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      if (data) zip_source_free(data);
      return abandon();
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_MTIME, 0);
  }
  // A failed close leaves the archive allocated, so it still has to be discarded.
  if (zip_close(archive) < 0) return abandon();
  std::optional<std::vector<std::uint8_t>> result;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(out, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(out) == 0) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    const zip_int64_t n = zip_source_read(out, bytes.data(), bytes.size());
    // A short read gives no result rather than a cut-off zip.
    if (n == static_cast<zip_int64_t>(bytes.size())) result = std::move(bytes);
    zip_source_close(out);
  }
  zip_source_free(out);
  zip_error_fini(&error);
  return result;
}

std::optional<std::vector<std::uint8_t>> SupportLogArchive::packFiles(const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& path : paths)
    if (std::optional<std::string> text = FileLayer::read(path))
      entries.emplace_back(std::filesystem::path(path).filename().string(), std::move(*text));
  // When no file could be read, the list is empty and pack returns none.
  return pack(entries);
}

FileLog::FileLog(std::string folder) : _folder(std::move(folder)) {
  // A log that cannot be written must not stop the game: it stays closed.
  try {
    FileLayer::ensureFolder(_folder);
  } catch (const std::exception&) {
    return;
  }
  std::error_code ignored;
  // The rename must come before the open, which truncates the file and would wipe the last run's
  // log. Its errors are ignored, so this run still gets a log.
  if (std::filesystem::exists(path(CURRENT), ignored))
    std::filesystem::rename(path(CURRENT), path(PREVIOUS), ignored);
  _out.open(path(CURRENT), std::ios::out | std::ios::trunc | std::ios::binary);
}

void FileLog::handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) {
  // After a failed open or write the stream stays failed, and further lines are dropped without an
  // exception.
  if (!_out) return;
  if (channel) _out << '[' << *channel << "] ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) _out << ' ';
    _out << values[i].toString();
  }
  _out << '\n';
  // The log is read back through its path, not this stream, so unflushed text would be missing
  // there.
  _out.flush();
}

std::string FileLog::getLogContent() { return FileLayer::read(path(CURRENT)).value_or(""); }

std::optional<std::vector<std::uint8_t>> FileLog::getZippedLogs(bool isError, bool) {
  std::optional<std::vector<std::uint8_t>> zipped = SupportLogArchive::packFiles({path(PREVIOUS), path(CURRENT)});
  // The copy is an extra: if writing it fails, the caller still gets the zip.
  if (zipped && isError) {
    std::ofstream crash(path(CRASH_ARCHIVE), std::ios::out | std::ios::trunc | std::ios::binary);
    crash.write(reinterpret_cast<const char*>(zipped->data()), static_cast<std::streamsize>(zipped->size()));
  }
  return zipped;
}

}  // namespace host::system
