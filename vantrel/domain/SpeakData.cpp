/*
 * Reads the speech room's visits from configuration and writes a visit's content back as JSON.
 * SpeakConfig makes one SpeakData per map entry, and each of those makes its lines through
 * QueueSpeakItem.
 */
#include "vantrel/domain/SpeakData.h"

#include "foundation/misc/JsonCodec.h"
#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

std::shared_ptr<QueueSpeakItem> QueueSpeakItem::parse(const foundation::Value& data) {
  return std::make_shared<QueueSpeakItem>(ConfigValues::integer(data, "type"), ConfigValues::integer(data, "subType"),
                                          ConfigValues::text(data, "textId"), ConfigValues::integer(data, "delay"));
}

void SpeakData::parse(const foundation::Value& data) {
  id = ConfigValues::integer(data, "id");
  location = ConfigValues::integer(data, "location");
  testAB = ConfigValues::integer(data, "testAB");
  // The dishes and lines sit one level deeper, under "data". Without that map the id, location and
  // test group read above still stand.
  const foundation::Value inner = ConfigValues::map(data, "data");
  if (!inner.isMap()) return;
  const foundation::Value dishes = ConfigValues::list(inner, "dishs");
  if (dishes.isArray()) {
    // Cleared only once an array has arrived, so input without one keeps the earlier dishes.
    dishs.clear();
    for (const foundation::Value& d : dishes.asArray())
      if (d.isString()) dishs.push_back(d.asString());
  }
  const foundation::Value lines = ConfigValues::list(inner, "speak");
  if (lines.isArray())
    for (const foundation::Value& line : lines.asArray())
      if (line.isMap()) queueSpeak.push_back(QueueSpeakItem::parse(line));
}

// Writes just the content of the inner "data" map; id, location and test group are not part of the
// text.
std::string SpeakData::speakDataJson() const {
  foundation::Value speak = foundation::Value::array();
  for (const auto& line : queueSpeak)
    speak.asArray().push_back(foundation::Value::map(
        {{"type", line->type}, {"subType", line->subType}, {"textId", line->textId}, {"delay", line->delay}}));
  foundation::Value dishes = foundation::Value::array();
  for (const std::string& d : dishs) dishes.asArray().push_back(d);
  // If encoding fails, the caller still gets an empty JSON object.
  return misc::JsonCodec::jsonEncode(foundation::Value::map({{"speak", speak}, {"dishs", dishes}})).value_or("{}");
}

void SpeakConfig::parseData(const foundation::Value& data) {
  if (!data.isArray()) return;
  for (const foundation::Value& entry : data.asArray()) {
    if (!entry.isMap()) continue;
    auto record = std::make_shared<SpeakData>();
    record->parse(entry);
    listData.push_back(record);
  }
}

}  // namespace vantrel::domain
