/*
 * Gathers the values for the session-end report in one map, cutting the replay text into numbered
 * entries.
 */
#include "vantrel/analytics/SessionManager.h"

#include <string_view>
#include <vector>

namespace vantrel::analytics {

std::shared_ptr<SessionManager> SessionManager::_instance;

SessionManager::SessionManager() : _endParams(foundation::Value::map()) {}
SessionManager::~SessionManager() = default;

void SessionManager::sendReplayForSessionEnd(const std::string& replay) {
  if (_instance) _instance->sendReplayForSessionEnd_(replay);
}

void SessionManager::setEndParam(const std::string& name, const foundation::Value& value) {
  if (name != REPLAY) {
    _endParams.set(name, value);
    return;
  }
  // The analytics service limits the length of one value, so the replay
  // travels in numbered pieces.
  foundation::ValueMap& params = _endParams.asMap();
  // The keys are collected first, because erasing inside the loop could invalidate its iterator.
  // Old pieces must go: a shorter replay would otherwise keep the tail of a longer one.
  std::vector<std::string> stale;
  for (const auto& entry : params) {
    if (std::string_view(entry.first).find(REPLAY_PIECE) != std::string_view::npos) stale.push_back(entry.first);
  }
  for (const std::string& key : stale) params.erase(key);
  const std::string text = value.toString();
  // A text of 2500 characters gives Replay_1 and Replay_2 with 1000 each and Replay_3 with 500. An
  // empty text only removes the old pieces.
  for (std::size_t start = 0, piece = 1; start < text.size(); start += REPLAY_PIECE_LENGTH, ++piece) {
    _endParams.set(REPLAY_PIECE + std::to_string(piece), foundation::Value(text.substr(start, REPLAY_PIECE_LENGTH)));
  }
}

foundation::Value SessionManager::getEndParam(const std::string& name) const { return _endParams[name]; }

void SessionManager::sendReplayForSessionEnd_(const std::string& replay) { setEndParam(REPLAY, foundation::Value(replay)); }

}  // namespace vantrel::analytics
