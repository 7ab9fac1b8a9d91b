// Converts arbitrary text as XML, with and without the root record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/misc/XMLManager.h"
#include "foundation/misc/XMLParseError.h"

using vantrel::misc::XMLManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)XMLManager::XMLStringToObject(text, size % 2 == 0);
  } catch (const vantrel::misc::XMLParseError&) {
    return 0;
  }
  (void)XMLManager::clean(text, true);
  return 0;
}
