/*
 * Checks how zip bytes are turned into named entries, for well-formed, damaged, cut-off and oddly
 * named archives. Most archives come from the bundle writer; the helpers then patch their headers
 * in place, or build a zip by hand where the names must be arbitrary. An entry that cannot be read
 * gives empty text and a log line, so the damage test notes the log's length before reading and
 * searches only what was added after. The last test also watches the disk, since reading an
 * archive must not create files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdlib.h>

#include "foundation/MemoryLog.h"

#include "foundation/Value.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LevelsManager.h"

using vantrel::loader::ZipAssetWrapper;
using vantrel::location::LevelBundleWriter;

namespace {

// Reads a little-endian number of up to four bytes, starting from the highest byte. The bytes 2E
// 00 with width 2 give 0x002E, or 46. The cast keeps bytes from 0x80 up from being sign-extended
// into the result.
std::uint32_t le(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

void putLe32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Offsets of the central directory records, in archive order.
std::vector<std::size_t> centralRecords(const std::string& zip) {
  // The end record is the last structure in a zip, so the search runs from the back. It holds the
  // entry count at offset 10 and the start of the central directory at offset 16.
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  std::vector<std::size_t> out;
  std::size_t at = le(zip, end + 16, 4);
  for (std::uint32_t n = le(zip, end + 10, 2); n > 0; --n) {
    out.push_back(at);
    // A central record is 46 fixed bytes followed by name, extra field and comment, whose lengths
    // stand at 28, 30 and 32. With a five-byte name and nothing else, the next record starts 51
    // bytes later.
    at += 46 + le(zip, at + 28, 2) + le(zip, at + 30, 2) + le(zip, at + 32, 2);
  }
  return out;
}

// The archive with one entry's recorded size replaced, in both headers.
std::string withRecordedSize(std::string zip, std::size_t entry, std::uint32_t size) {
  const std::size_t central = centralRecords(zip).at(entry);
  putLe32(zip, central + 24, size);
  // Offset 42 of the central record points to the entry's local header, where the uncompressed
  // size is at 22 instead of 24. Compressed size, CRC and data stay as they were, so only the
  // claimed size is untrue. An entry number out of range throws in at().
  putLe32(zip, le(zip, central + 42, 4) + 22, size);
  return zip;
}

// A zip of stored entries under any names, as a foreign tool may write one.
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  auto u16 = [](std::string& out, std::uint32_t v) { out += char(v & 0xFF), out += char((v >> 8) & 0xFF); };
  auto u32 = [&](std::string& out, std::uint32_t v) { u16(out, v & 0xFFFF), u16(out, v >> 16); };
  auto crc32 = [](const std::string& data) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) {
      c ^= b;
      // The bitwise form of the CRC-32 that zip uses. Subtracting the low bit from zero gives a
      // mask of all ones or all zeros, so the polynomial is mixed in only when the bit shifted out
      // was 1.
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
  };
  std::string out, central;
  for (const auto& [name, data] : entries) {
    // Taken before the local header is appended, because the central record must point at that
    // header's first byte.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32(data);
    out += std::string("PK\x03\x04", 4);
    u16(out, 10), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0);
    // Method 0 means stored, so the compressed and uncompressed sizes are both the data length.
    u32(out, crc), u32(out, data.size()), u32(out, data.size());
    u16(out, name.size()), u16(out, 0);
    out += name + data;
    // Central records are collected apart, since they must follow all the local entries as one
    // block.
    central += std::string("PK\x01\x02", 4);
    u16(central, 20), u16(central, 10), u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0);
    u32(central, crc), u32(central, data.size()), u32(central, data.size());
    u16(central, name.size()), u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0);
    u32(central, 0), u32(central, offset);
    central += name;
  }
  const auto at = static_cast<std::uint32_t>(out.size());
  out += central;
  out += std::string("PK\x05\x06", 4);
  u16(out, 0), u16(out, 0), u16(out, entries.size()), u16(out, entries.size());
  // The end record needs the directory's size and its start, which is the archive length before
  // the directory was appended. The last field says that no archive comment follows.
  u32(out, central.size()), u32(out, at), u16(out, 0);
  return out;
}

std::size_t logMark() { return foundation::MemoryLog::instance().lines().size(); }
// The mark is the log's line count at an earlier moment. Starting there keeps a message from a
// previous case from satisfying the check for the current one.
bool loggedSince(std::size_t mark, const std::string& text) {
  const auto& lines = foundation::MemoryLog::instance().lines();
  return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(ZipAssetWrapperTest, EntriesAreNamesInTheArchiveOnly) {
  LevelBundleWriter writer("salt");
  writer.addEntry("level_1_ab0.xml", "body");
  writer.addEntry("dir/inner.txt", "inner");
  ZipAssetWrapper zip(writer.bytes());
  EXPECT_EQ(zip.getText("level_1_ab0.xml"), "body");
  EXPECT_EQ(zip.getText("dir/inner.txt"), "inner");
  // Lookups are exact names: no case folding, no path resolution, nothing
  // from the file system.
  for (const char* name : {"LEVEL_1_AB0.XML", "./level_1_ab0.xml", "dir/../level_1_ab0.xml", "/etc/hostname",
                           "../../../../etc/hostname", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(zip.hasFile(name));
    EXPECT_EQ(zip.getText(name), "");
  }
  // The explicit length of 17 keeps the zero byte and the x behind the 15-character name. A lookup
  // that went through a C string would stop at the zero byte and find the entry.
  EXPECT_FALSE(zip.hasFile(std::string("level_1_ab0.xml\0x", 17)));
  EXPECT_EQ(zip.getFileList(), (std::vector<std::string>{"dir/inner.txt", "level_1_ab0.xml"}));
  // The writer's output does not depend on when it runs.
  EXPECT_EQ(writer.bytes(), writer.bytes());
}

TEST(ZipAssetWrapperTest, BytesThatAreNoArchiveGiveAnEmptyBundle) {
  for (const std::string& bytes : {std::string(), std::string("PK\x03\x04 not really"), std::string(300, '\xff')}) {
    ZipAssetWrapper zip(bytes);
    EXPECT_FALSE(zip.hasFile("level_1_ab0.xml"));
    EXPECT_EQ(zip.getText("level_1_ab0.xml"), "");
    EXPECT_TRUE(zip.getFileList().empty());
  }
  // The level decoder registers such a download without failing.
  vantrel::location::LevelsManager manager;
  manager.decode(foundation::Value(std::string("garbage")), "locations_zip/location_9.zip");
  // Registered here means only that the name is known; the archive behind it has no entries. This
  // test has no fixture, so it removes the bundle itself.
  EXPECT_TRUE(manager.hasLevelsForLocation("locations_zip/location_9.zip"));
  vantrel::loader::AssetManager::removeAssets("locations_zip/location_9.zip");
}

TEST(ZipAssetWrapperTest, EntriesWhoseSizesLieOrAreDamagedReadAsMissing) {
  LevelBundleWriter writer("salt");
  const std::string body(5000, 'b');
  writer.addEntry("a.txt", body);
  writer.addEntry("b.txt", "second");
  const std::string good = writer.bytes();
  ASSERT_EQ(ZipAssetWrapper(good).getText("a.txt"), body);

  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;
  };
  std::string crc = good;
  // Offset 16 of the central record is the CRC. The data and both sizes remain correct, so only
  // the check over the unpacked bytes can fail.
  putLe32(crc, centralRecords(crc)[0] + 16, 0x12345678);
  // The true size is 5000, so 100 and 6000 fail on either side of it. The huge value is close to 4
  // GiB and gets a different message, because it exceeds the size limit.
  const Case cases[] = {
      {"recorded smaller", withRecordedSize(good, 0, 100), "Bundle entry a.txt is damaged"},
      {"recorded larger", withRecordedSize(good, 0, 6000), "Bundle entry a.txt is damaged"},
      {"recorded huge", withRecordedSize(good, 0, 0xFFFFFFF0u), "Bundle entry a.txt is larger than 64 MiB"},
      {"check value wrong", crc, "Bundle entry a.txt is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZipAssetWrapper zip(c.bytes);
    const std::size_t mark = logMark();
    // The entry is still found, since presence follows from the directory; only reading its
    // content fails. Callers therefore cannot take hasFile as a promise of readable bytes.
    EXPECT_TRUE(zip.hasFile("a.txt"));
    EXPECT_EQ(zip.getBytes("a.txt"), "");
    EXPECT_TRUE(loggedSince(mark, c.logged));
    // The other entry is untouched.
    EXPECT_EQ(zip.getText("b.txt"), "second");
  }
}

TEST(ZipAssetWrapperTest, TruncatedArchivesNeverCrash) {
  LevelBundleWriter writer("salt");
  writer.addEntry("a.txt", std::string(3000, 'a'));
  writer.addEntry("b.txt", "bee");
  const std::string good = writer.bytes();
  // The end record closes the archive, so every cut, even by a single byte, loses part of it. The
  // loop over the listed names has no expectation of its own; the reads just have to return.
  for (std::size_t keep : {std::size_t{0}, std::size_t{4}, std::size_t{30}, good.size() / 2, good.size() - 30,
                           good.size() - 1}) {
    SCOPED_TRACE(keep);
    ZipAssetWrapper zip(good.substr(0, keep));
    for (const std::string& name : zip.getFileList()) (void)zip.getBytes(name);
    EXPECT_EQ(zip.getText("a.txt"), "");
  }
}

TEST(ZipAssetWrapperTest, OddNamesAreListedAndReadOnlyByTheirExactName) {
  const std::vector<std::string> names = {"../escape.txt", "/etc/absolute.txt", "dir/../../up.txt",
                                          "caf\xE9 latin1.txt", "\x90\x97 raw.jpg"};
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& name : names) entries.emplace_back(name, "content of " + name);
  const std::string bytes = storedZip(entries);

  // Read from inside an empty folder: nothing may appear in it or above it.
  char pattern[] = "/tmp/m3-zip-names-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  // One level below the temporary folder, so that a file written for "../escape.txt" would land in
  // that folder and show up in the count at the end.
  const std::filesystem::path scratch = std::filesystem::path(pattern) / "inner";
  std::filesystem::create_directories(scratch);
  const auto home = std::filesystem::current_path();
  // The working directory belongs to the whole process. The checks until it is restored are all
  // EXPECT, which carry on after a failure, so the way back is still reached.
  std::filesystem::current_path(scratch);
  {
    ZipAssetWrapper zip(bytes);
    auto listed = zip.getFileList();
    // Both lists are sorted because the order of the listing is not what is checked here.
    std::sort(listed.begin(), listed.end());
    auto sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(zip.hasFile(name));
      EXPECT_EQ(zip.getText(name), "content of " + name);
    }
    // The names without their leading "../" or "/" must not work either, so entries are not listed
    // under a cleaned-up alias.
    EXPECT_FALSE(zip.hasFile("escape.txt"));
    EXPECT_FALSE(zip.hasFile("etc/absolute.txt"));
  }
  std::filesystem::current_path(home);
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  // The only thing in the outer folder should be "inner".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pattern), std::filesystem::directory_iterator()), 1);
  EXPECT_FALSE(std::filesystem::exists("/etc/absolute.txt"));
  std::filesystem::remove_all(pattern);
}

}  // namespace
