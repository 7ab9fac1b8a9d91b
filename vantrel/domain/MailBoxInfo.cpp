/*
 * Fills a location's mailbox from JSON text, taken either directly or from the entry of the
 * current test group. Every early return leaves the defaults: no rewards, 0 stars and an empty
 * translation id.
 */
#include "vantrel/domain/MailBoxInfo.h"

#include <string>

#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

namespace {
// Looks only at the first and last characters; the parsing is left to jsonObject.
bool looksLikeJson(const std::string& text) {
  return !text.empty() && (text.front() == '{' || text.front() == '[') && (text.back() == '}' || text.back() == ']');
}
}  // namespace

MailBoxInfo::MailBoxInfo(const foundation::Value& json) {
  if (!json.isString() || !looksLikeJson(json.asString())) return;
  foundation::Value map = ConfigValues::jsonObject(json);
  if (!map.isMap()) return;
  // Without "needStars" the map is keyed by group: for group 2, entry "2" is tried first, then
  // "0".
  if (!map.has("needStars")) {
    const std::int32_t group = ApplicationConfig::getInstance()->testAB();
    foundation::Value chosen = ConfigValues::map(map, std::to_string(group));
    if (!chosen.isMap()) chosen = ConfigValues::map(map, "0");
    if (!chosen.isMap()) {
      Cc::warn("MailBoxInfo current ab-group " + std::to_string(group) +
               " and '0' is not specified for this location!");
      return;
    }
    map = chosen;
  }
  _needStars = ConfigValues::integer(map, "needStars");
  _translationId = ConfigValues::text(map, "translationId");
  _rewards = Reward::listFrom(ConfigValues::list(map, "rewards"));
}

}  // namespace vantrel::domain
