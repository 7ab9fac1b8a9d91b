/*
 * Builds a zip of levels with libzip, wholly in memory. The add methods and setDetails() fill
 * _entries by name, a later entry replacing an earlier one of the same name; bytes() packs them,
 * and save() writes that result to disk. A libzip failure while the archive is opened, filled or
 * closed ends in fail(), which throws.
 */
#include "vantrel/location/LevelBundleWriter.h"

#include <zip.h>

#include <fstream>

#include "foundation/errors/Error.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/location/LevelFileWriter.h"
#include "vantrel/location/LevelsManager.h"

namespace vantrel::location {

namespace {
constexpr time_t FIXED_MTIME = 946684800;  // 2000-01-01

[[noreturn]] void fail(zip_error_t* error) {
  // The text belongs to the error, so it is copied before zip_error_fini() frees it.
  std::string message = std::string("Cannot build level bundle: ") + zip_error_strerror(error);
  zip_error_fini(error);
  throw foundation::errors::Error(message);
}
}  // namespace

LevelBundleWriter::LevelBundleWriter(std::string salt) : _salt(std::move(salt)) {}

void LevelBundleWriter::addLevel(std::int32_t level, std::int32_t testGroup, std::string_view body) {
  _entries[LevelsManager::levelEntryName(level, testGroup)] = LevelFileWriter::levelFile(level, body, _salt);
}

void LevelBundleWriter::addEntry(std::string name, std::string content) { _entries[std::move(name)] = std::move(content); }

void LevelBundleWriter::setDetails(const foundation::Value& details) {
  _entries[LevelsManager::DESCRIPTION_FILE_NAME] = misc::JsonCodec::jsonEncode(details).value_or("{}");
}

std::string LevelBundleWriter::bytes() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!out) fail(&error);
  zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(out);
    fail(&error);
  }
  // Keep the buffer past zip_close, which writes into it and lets go.
  zip_source_keep(out);
  // The sources point into _entries without a copy and are read at zip_close, so the entries must
  // stay unchanged until then.
  for (const auto& [name, content] : _entries) {
    zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    // A fixed time stamp keeps the bytes the same from one run to the next.
    if (index < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_MTIME, 0) < 0) {
      // zip_file_add takes over the data source on success, so it is freed here only if the add
      // failed; after a failed time stamp it belongs to the archive.
      if (data && index < 0) zip_source_free(data);
      zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
      zip_discard(archive);
      zip_source_free(out);
      fail(&error);
    }
  }
  // A failed close leaves the archive allocated, hence the discard.
  if (zip_close(archive) < 0) {
    zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
    zip_discard(archive);
    zip_source_free(out);
    fail(&error);
  }
  std::string result;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(out, &stat) == 0 && zip_source_open(out) == 0) {
    // Sized from the stat, then cut to the count actually read; a negative count becomes 0.
    result.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t n = zip_source_read(out, result.data(), result.size());
    result.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    zip_source_close(out);
  }
  zip_source_free(out);
  zip_error_fini(&error);
  return result;
}

bool LevelBundleWriter::save(const std::string& path) const {
  // Built before the file is opened, so a failed build throws with an existing file untouched.
  const std::string data = bytes();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(data.data(), static_cast<std::streamsize>(data.size()));
  return static_cast<bool>(file);
}

}  // namespace vantrel::location
