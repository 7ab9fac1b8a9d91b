#include "vantrel/game/timeline/replay/ReplayText.h"

#include <unordered_map>

#include "foundation/NumberText.h"
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"

namespace vantrel::game::timeline::replay {

namespace {

// Decimal digits with an optional "-".
bool isNumeral(std::string_view field) {
  if (!field.empty() && field.front() == '-') field.remove_prefix(1);
  if (field.empty()) return false;
  for (char c : field)
    if (c < '0' || c > '9') return false;
  return true;
}

// A numeral that a 32-bit field holds as it stands (read, it would be clamped).
bool fits(std::string_view field) {
  const bool negative = !field.empty() && field.front() == '-';
  if (negative) field.remove_prefix(1);
  while (field.size() > 1 && field.front() == '0') field.remove_prefix(1);
  if (field.size() != 10) return field.size() < 10;
  return field <= (negative ? "2147483648" : "2147483647");
}

bool isNumber(std::string_view field) { return isNumeral(field) && fits(field); }

std::optional<std::string> checkNumber(std::string_view field, std::size_t k) {
  if (!isNumeral(field)) return "field " + std::to_string(k + 1) + " is no number";
  if (!fits(field)) return "field " + std::to_string(k + 1) + " " + std::string(field) + " is too large for 32 bits";
  return std::nullopt;
}

}  // namespace

const char* ReplayText::headerFieldName(std::size_t n) {
  static const char* const names[] = {"level",         "test group", "seed",          "lose streak",
                                      "level version", "makeSuper",  "makeIceCream", "explodeSquare",
                                      "reload",        "index by boosters"};
  return n >= 1 && n <= HEADER_FIELDS ? names[n - 1] : "";
}

std::optional<std::string> ReplayText::checkRecord(std::string_view record) {
  const std::vector<std::string_view> fields = ReplayPlayerAction::fieldsOf(record);
  const std::size_t n = fields.size();
  const std::string_view type = fields[0];
  // Fields of each known type, the type included.
  std::size_t expected = 0;
  if (type == "1") expected = 7;
  else if (type == "3") expected = 4;
  else if (type == "4" || type == "5" || type == "6") expected = 5;
  else if (type == "7") expected = 3;
  if (type == "2") {
    // ok, the swipe stone, pairs of chain positions, end frame, start frame, cycles.
    if (n < 7 || (n - 7) % 2 != 0) return "a chain drag needs its stone, whole positions and three counts";
    for (std::size_t k = 1; k < n; ++k)
      if (auto problem = checkNumber(fields[k], k)) return problem;
    if (foundation::parseLeadingInt(fields[n - 2]).value_or(-1) < 0) return "a negative frame";
    return std::nullopt;
  }
  if (expected == 0) {
    // Unknown: kept as a step, but it still needs a frame and the cycles.
    if (n < 3) return "too few fields";
  } else if (n != expected) {
    return "type " + std::string(type) + " needs " + std::to_string(expected) + " fields, not " + std::to_string(n);
  }
  for (std::size_t k = 1; k < n; ++k) {
    // The swap's direction and the booster's code are words.
    if ((type == "1" && k == 3) || (type == "3" && k == 1) || expected == 0) continue;
    if (auto problem = checkNumber(fields[k], k)) return problem;
  }
  if (!isNumber(fields[n - 2]) || !isNumber(fields[n - 1])) return "no frame and cycle count";
  if (foundation::parseLeadingInt(fields[n - 2]).value_or(-1) < 0) return "a negative frame";
  return std::nullopt;
}

ReplayText ReplayText::read(std::string_view text) {
  ReplayText out;
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t semicolon = text.find(';');
    pieces.push_back(text.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    text.remove_prefix(semicolon + 1);
  }
  const std::vector<std::string_view> header = ReplayPlayerAction::fieldsOf(pieces[0]);
  auto field = [&](std::size_t n) { return n <= header.size() ? header[n - 1] : std::string_view(); };
  auto number = [&](std::size_t n) { return ReplayPlayerAction::intOf(field(n)); };
  if (header.size() < 5) out.error = "replay header: " + std::to_string(header.size()) + " fields, at least 5 needed";
  // A number its field cannot hold would be read as another one.
  for (std::size_t n = 1; !out.error && n <= header.size() && n <= HEADER_FIELDS; ++n)
    if (isNumeral(header[n - 1]) && !fits(header[n - 1]))
      out.error = "replay header: its " + std::string(headerFieldName(n)) + " " + std::string(header[n - 1]) +
                  " is too large for 32 bits";
  out.level = number(1);
  out.testAB = number(2);
  out.seed = number(3);
  out.loseCount = number(4);
  out.levelVersion = number(5);
  if (header.size() > 7) {
    out.makeSuper = field(6) == "1";
    out.makeIceCream = field(7) == "1";
    out.explodeSquare = field(8) == "1";
  }
  out.reload = header.size() > 8 && number(9) == 1;
  out.indexByBoosters = header.size() > 9 ? number(10) : -1;
  if (out.error) return out;
  // Records filed under each frame: a text that puts more in one than a
  // frame's input can hold is refused there, before any is played.
  std::unordered_map<int, int> perFrame;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    if (auto problem = checkRecord(pieces[i])) {
      out.error = "replay record " + std::to_string(i) + ": " + *problem;
      break;
    }
    const std::vector<std::string_view> fields = ReplayPlayerAction::fieldsOf(pieces[i]);
    const int frame = ReplayPlayerAction::intOf(fields[fields.size() - 2]);
    if (++perFrame[frame] > MAX_RECORDS_PER_FRAME) {
      out.error = "replay record " + std::to_string(i) + ": more than " + std::to_string(MAX_RECORDS_PER_FRAME) +
                  " records in frame " + std::to_string(frame);
      break;
    }
    out.records.emplace_back(pieces[i]);
  }
  return out;
}

}  // namespace vantrel::game::timeline::replay
