/*
 * Opens a zip archive from a buffer the object owns and serves its entries by name. The
 * constructor walks the directory once to fill an index, and hasFile(), entrySize() and getBytes()
 * find their entry there through locate(). getText() and getBitmapData() build on getBytes(), so
 * its size limit and damage checks cover them too. The archive keeps reading from the buffer,
 * which must therefore stay unchanged while the archive is open.
 */
#include "vantrel/loader/ZipAssetWrapper.h"

#include <zip.h>

#include <algorithm>

#include "display/textures/NativeTextureWrapper.h"
#include "foundation/Cc.h"
#include "host/engine/Texture.h"

namespace vantrel::loader {

ZipAssetWrapper::ZipAssetWrapper(std::string bytes) : _bytes(std::move(bytes)) {
  zip_error_t error;
  zip_error_init(&error);
  // The source reads our own buffer and must not free it.
  zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
  if (source) {
    _zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // Opening takes ownership of the source only when it succeeds; after a failure it is still
    // ours to free.
    if (!_zip) zip_source_free(source);
  }
  if (!_zip) {
    _openError = zip_error_strerror(&error);
    Cc::errorch("Assets", "Bundle is not a zip archive: ", _openError);
  } else {
    const zip_int64_t count = zip_get_num_entries(_zip, 0);
    // emplace() keeps the first index of a repeated name: with "a.png" at 2 and at 5, lookups use
    // 2.
    for (zip_int64_t i = 0; i < count; ++i)
      if (const char* name = zip_get_name(_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
        _index.emplace(name, static_cast<std::uint64_t>(i));
  }
  zip_error_fini(&error);
}

ZipAssetWrapper::~ZipAssetWrapper() { dispose(); }

// Discarding closes the archive without writing anything. The null pointer lets the destructor
// call this again after an explicit dispose(), and makes later lookups miss.
void ZipAssetWrapper::dispose() {
  if (_zip) zip_discard(_zip);
  _zip = nullptr;
  _index.clear();
}

std::int64_t ZipAssetWrapper::locate(std::string_view path) const {
  if (!_zip) return -1;
  // Compare raw names byte for byte; a name with an embedded NUL names nothing.
  if (path.find('\0') != std::string_view::npos) return -1;
  const auto found = _index.find(std::string(path));
  return found == _index.end() ? -1 : static_cast<std::int64_t>(found->second);
}

bool ZipAssetWrapper::hasFile(std::string_view path) const { return locate(path) >= 0; }

std::string ZipAssetWrapper::getText(std::string_view path) const { return getBytes(path); }

// Names come in directory order straight from the archive, so a repeated name appears repeatedly
// here although the index holds it once.
std::vector<std::string> ZipAssetWrapper::getFileList() const {
  std::vector<std::string> names;
  if (!_zip) return names;
  const zip_int64_t count = zip_get_num_entries(_zip, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW)) names.emplace_back(name);
  return names;
}

// Gives the size the directory records, without inflating anything. It can exceed MAX_ENTRY_SIZE,
// in which case getBytes() still returns nothing.
std::optional<std::uint64_t> ZipAssetWrapper::entrySize(std::string_view path) const {
  const std::int64_t index = locate(path);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return stat.size;
}

// An empty result can mean a missing, oversized, unreadable or damaged entry, or one that really
// is empty; hasFile() tells a missing entry apart.
std::string ZipAssetWrapper::getBytes(std::string_view path) const {
  const std::int64_t index = locate(path);
  if (index < 0) return {};
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    Cc::warnch("Assets", "Bundle entry " + std::string(path) + " has no readable size");
    return {};
  }
  if (stat.size > MAX_ENTRY_SIZE) {
    Cc::warnch("Assets", "Bundle entry " + std::string(path) + " is larger than " +
                             std::to_string(MAX_ENTRY_SIZE / (1024 * 1024)) + " MiB");
    return {};
  }
  zip_file_t* file = zip_fopen_index(_zip, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    Cc::warnch("Assets", "Bundle entry " + std::string(path) + " cannot be opened: " + zip_strerror(_zip));
    return {};
  }
  // Grown as bytes arrive: the recorded size is only a claim.
  std::string out;
  // Reserves at most 1 MiB up front: an entry recorded as 5 MiB starts with 1 MiB and grows from
  // there.
  out.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, 1u << 20)));
  char block[64 * 1024];
  std::string damage;
  for (;;) {
    const zip_int64_t n = zip_fread(file, block, sizeof block);
    if (n < 0) {
      damage = zip_file_strerror(file);
      break;
    }
    if (n == 0) break;
    // Checked before appending, so the output never passes the recorded size. For a recorded
    // 100000 bytes, blocks of 65536 and 34464 fit exactly; one byte more counts as damage.
    if (out.size() + static_cast<std::size_t>(n) > stat.size) {
      damage = "more bytes than its recorded size";
      break;
    }
    out.append(block, static_cast<std::size_t>(n));
  }
  // Catches a stream that ends early without a read error; damage found in the loop keeps its own
  // message.
  if (damage.empty() && out.size() != stat.size) damage = "fewer bytes than its recorded size";
  zip_fclose(file);
  // A damaged entry reads as missing, never as a part of itself.
  if (!damage.empty()) {
    Cc::warnch("Assets", "Bundle entry " + std::string(path) + " is damaged: " + damage);
    return {};
  }
  return out;
}

// Calls back exactly once and before returning, with null when the entry has no bytes or does not
// decode.
void ZipAssetWrapper::getBitmapData(std::string_view path, const BitmapCallback& callback) const {
  const std::string bytes = getBytes(path);
  std::shared_ptr<host::engine::Texture> texture;
  if (!bytes.empty())
    texture = host::engine::Texture::fromImage(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!texture) {
    Cc::warnch("Assets", "Failed to load ", path, " bitmap into texture");
    callback(nullptr);
    return;
  }
  callback(lumen::textures::NativeTextureWrapper::getTextureWrapper(texture));
}

}  // namespace vantrel::loader
