#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::game::timeline::replay {

// A replay text read into its header and its records. Reading never
// throws: it keeps every record up to the first malformed one and names
// that one in `error`, so a damaged or cut-off text plays as far as it is
// sound. Header fields that are no number read as 0, as the player reads
// them; records of a type the player does not know are kept (they count as
// a step and do nothing). A number too large for its 32 bits is an error,
// never clamped.
struct ReplayText {
  // Fields of the header as the recorder writes it.
  static constexpr std::size_t HEADER_FIELDS = 10;
  // Records filed under one frame. A frame is 10 ms of play: the player's
  // hand, the booster panel and the console together never put more input
  // into one; more can only be a made-up text.
  static constexpr int MAX_RECORDS_PER_FRAME = 8;

  std::int32_t level = 0;
  std::int32_t testAB = 0;
  std::int32_t seed = 0;
  std::int32_t loseCount = 0;
  std::int32_t levelVersion = 0;
  // Start boosters chosen ("makeSuper", "makeIceCream", "explodeSquare"):
  // only a header of more than 7 fields carries them.
  bool makeSuper = false;
  bool makeIceCream = false;
  bool explodeSquare = false;
  bool reload = false;
  std::int32_t indexByBoosters = -1;
  std::vector<std::string> records;
  // "replay record N: ..." for the first bad record (N from 1), or a bad
  // header; none for a sound text.
  std::optional<std::string> error;

  static ReplayText read(std::string_view text);
  // "level", "test group", ... for header field n (from 1); empty past the last.
  static const char* headerFieldName(std::size_t n);
  // Why the record is malformed; none when it is sound.
  static std::optional<std::string> checkRecord(std::string_view record);
};

}  // namespace vantrel::game::timeline::replay
