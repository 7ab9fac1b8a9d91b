#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {
class DataSources;
}
namespace vantrel::location {
class LevelsManager;
}

namespace m3 {

// A pack that cannot be used, with a message for the player.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The demo content pack on disk: the location bundles in
// <dir>/locations_zip/location_<id>.zip, registered with the levels
// manager the way the loader registers downloaded bundles. The locations'
// level ranges come from the levels each bundle holds. While a pack is
// open it owns the bundle registrations and the location table.
class ContentPack {
 public:
  struct Level {
    std::int32_t number;
    std::int32_t location;
  };

  // Throws PackError when the folder holds no bundle with a level. A
  // bundle that cannot be read is left out and listed in problems().
  explicit ContentPack(std::string dir);

  // A bundle file larger than this is refused unread (a location's bundle
  // of some dozens of levels takes some hundreds of kilobytes).
  static constexpr std::uint64_t MAX_BUNDLE_BYTES = 64u << 20;
  ~ContentPack();
  ContentPack(const ContentPack&) = delete;
  ContentPack& operator=(const ContentPack&) = delete;

  const std::string& dir() const { return _dir; }
  // By level number.
  const std::vector<Level>& levels() const { return _levels; }
  int locationCount() const { return static_cast<int>(_locations.size()); }
  const Level* find(std::int32_t number) const;
  // The bundles that cannot be read (or whose levels cannot be reached),
  // each "<bundle name> <cause>", in bundle order.
  const std::vector<std::string>& problems() const { return _problems; }
  // What was read with its defaults instead (a broken level-kind table).
  const std::vector<std::string>& warnings() const { return _warnings; }
  vantrel::location::LevelsManager& manager() const { return *_manager; }

  // The level's description, its check value verified. Throws PackError
  // for a level the pack lacks (naming the bundles that cannot be read), a
  // check value that differs, a body that cannot be read or a level that
  // cannot be played.
  std::shared_ptr<vantrel::DataSources> load(std::int32_t number) const;
  // "hard", "boss_fight", "boss_ai" or "normal".
  std::string kind(std::int32_t number) const;

 private:
  // Reads and registers one bundle; why it cannot be used, or none.
  std::optional<std::string> readBundle(const std::filesystem::path& path, const std::string& name);
  // What is wrong with the bundle's level-kind table, or none.
  static std::optional<std::string> detailsProblem(const std::string& name);

  std::string _dir;
  std::shared_ptr<vantrel::location::LevelsManager> _manager;
  std::vector<Level> _levels;
  std::vector<std::int32_t> _locations;
  std::vector<std::string> _problems;
  std::vector<std::string> _warnings;
};

}  // namespace m3
