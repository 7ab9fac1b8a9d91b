// Reads arbitrary text as a JSON level description. A description that
// cannot be read may only throw the JSON reader's documented format error;
// anything else (a crash, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/misc/JsonFormatError.h"
#include "vantrel/DataSources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A leading bracket belongs to the XML reader, which has its own target.
  if (!text.empty() && text.front() == '<') return 0;
  vantrel::DataSources level;
  try {
    level.parseData(text);
  } catch (const vantrel::misc::JsonFormatError&) {
    return 0;
  }
  (void)level.hasRequirement("moves");
  (void)level.unplayableReason(1);
  return 0;
}
