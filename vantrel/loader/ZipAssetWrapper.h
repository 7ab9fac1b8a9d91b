#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/loader/IAssetWrapper.h"

struct zip;

namespace vantrel::loader {

// A zip archive held in memory. Entries are looked up by their exact name in
// the archive's directory; nothing is read from or written to the file system.
class ZipAssetWrapper : public foundation::Object, public IAssetWrapper {
 public:
  // Bytes that are no zip archive give an empty bundle (logged once).
  explicit ZipAssetWrapper(std::string bytes);
  ~ZipAssetWrapper() override;
  ZipAssetWrapper(const ZipAssetWrapper&) = delete;
  ZipAssetWrapper& operator=(const ZipAssetWrapper&) = delete;

  void dispose() override;
  bool hasFile(std::string_view path) const override;
  std::string getText(std::string_view path) const override;
  std::vector<std::string> getFileList() const override;
  std::string getBytes(std::string_view path) const override;
  std::optional<std::uint64_t> entrySize(std::string_view path) const override;
  // PNG entries only; a failed decode is logged and calls back with null.
  void getBitmapData(std::string_view path, const BitmapCallback& callback) const override;

  // Why the bytes could not be opened as a zip archive; empty when they were.
  const std::string& openError() const { return _openError; }

  // Entries larger than this read as missing (logged): a bundle cannot make
  // the game allocate without bound. Memory follows the bytes actually
  // inflated, never the size an entry claims.
  static constexpr std::uint64_t MAX_ENTRY_SIZE = 64u * 1024u * 1024u;

 private:
  std::int64_t locate(std::string_view path) const;

  std::string _bytes;
  struct zip* _zip = nullptr;
  // Raw entry name -> index of its first entry. The zip reader's own lookup
  // misses names that are not valid UTF-8, which it still lists.
  std::unordered_map<std::string, std::uint64_t> _index;
  std::string _openError;
};

}  // namespace vantrel::loader
