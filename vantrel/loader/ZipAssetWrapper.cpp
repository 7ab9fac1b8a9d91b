#include "vantrel/loader/ZipAssetWrapper.h"

#include <zip.h>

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
    if (!_zip) zip_source_free(source);
  }
  if (!_zip) {
    _openError = zip_error_strerror(&error);
    Cc::errorch("Assets", "Bundle is not a zip archive: ", _openError);
  }
  zip_error_fini(&error);
}

ZipAssetWrapper::~ZipAssetWrapper() { dispose(); }

void ZipAssetWrapper::dispose() {
  if (_zip) zip_discard(_zip);
  _zip = nullptr;
}

std::int64_t ZipAssetWrapper::locate(std::string_view path) const {
  if (!_zip) return -1;
  // Compare raw names byte for byte; a name with an embedded NUL names nothing.
  if (path.find('\0') != std::string_view::npos) return -1;
  return zip_name_locate(_zip, std::string(path).c_str(), ZIP_FL_ENC_RAW);
}

bool ZipAssetWrapper::hasFile(std::string_view path) const { return locate(path) >= 0; }

std::string ZipAssetWrapper::getText(std::string_view path) const { return getBytes(path); }

std::vector<std::string> ZipAssetWrapper::getFileList() const {
  std::vector<std::string> names;
  if (!_zip) return names;
  const zip_int64_t count = zip_get_num_entries(_zip, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW)) names.emplace_back(name);
  return names;
}

std::optional<std::uint64_t> ZipAssetWrapper::entrySize(std::string_view path) const {
  const std::int64_t index = locate(path);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return stat.size;
}

std::string ZipAssetWrapper::getBytes(std::string_view path) const {
  const std::int64_t index = locate(path);
  if (index < 0) return {};
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > MAX_ENTRY_SIZE)
    return {};
  zip_file_t* file = zip_fopen_index(_zip, static_cast<zip_uint64_t>(index), 0);
  if (!file) return {};
  std::string out(static_cast<std::size_t>(stat.size), '\0');
  std::size_t done = 0;
  while (done < out.size()) {
    const zip_int64_t n = zip_fread(file, out.data() + done, out.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  zip_fclose(file);
  // A damaged entry gives what could be read, never uninitialised bytes.
  out.resize(done);
  return out;
}

void ZipAssetWrapper::getBitmapData(std::string_view path, const BitmapCallback& callback) const {
  const std::string bytes = getBytes(path);
  std::shared_ptr<host::engine::Texture> texture;
  if (!bytes.empty())
    texture = host::engine::Texture::fromPng(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!texture) {
    Cc::warnch("Assets", "Failed to load ", path, " bitmap into texture");
    callback(nullptr);
    return;
  }
  callback(lumen::textures::NativeTextureWrapper::getTextureWrapper(texture));
}

}  // namespace vantrel::loader
