// Reads arbitrary text as a replay text. Reading never throws: a damaged
// text keeps its sound records and names the first bad one. Every kept
// record must then be one the player can file and decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vantrel/game/timeline/replay/ReplayPlayer.h"
#include "vantrel/game/timeline/replay/ReplayPlayerAction.h"
#include "vantrel/game/timeline/replay/ReplayText.h"

using vantrel::game::timeline::replay::ReplayPlayer;
using vantrel::game::timeline::replay::ReplayPlayerAction;
using vantrel::game::timeline::replay::ReplayText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ReplayText read = ReplayText::read(text);
  if (read.error && read.error->empty()) std::abort();
  ReplayPlayer player;
  for (const std::string& record : read.records) {
    if (ReplayText::checkRecord(record)) std::abort();  // kept records are sound
    if (player.getFrame(record) < 0) std::abort();
    const auto fields = ReplayPlayerAction::fieldsOf(record);
    if (fields.size() > 3) (void)ReplayPlayer::getDirectionByName(fields[3]);
    if (fields.size() > 1) (void)ReplayPlayer::getBoosterName(fields[1]);
    ReplayPlayerAction action(record, nullptr, nullptr, nullptr, 0, player.getFrame(record));
    (void)action.isMoves();
    // No level: the action only reports its step.
    action.execute();
  }
  return 0;
}
