/*
 * Joins the selected users' ids into one string; reading id needs the full user class.
 */
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

#include "vantrel/social/SocialUser.h"

namespace vantrel::windows::dialogManager::dialogWindowParams {

std::optional<std::string> FriendsListParams::convertSelectUsersToCommaSeparatedString() const {
  if (select.empty()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < select.size(); ++i) {
    if (i) out += ";";
    // A null user keeps its separator: ids 7, null and 9 give "7;;9".
    if (select[i]) out += select[i]->id;
  }
  return out;
}

}  // namespace vantrel::windows::dialogManager::dialogWindowParams
