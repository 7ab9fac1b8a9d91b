// Parses arbitrary text as a language file the way the language decoder
// installs it, then reads every text back and checks that the writer and
// the parser agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/Value.h"
#include "foundation/errors/Error.h"
#include "vantrel/resources/Language.h"
#include "vantrel/resources/T.h"

using vantrel::resources::Language;
using vantrel::resources::T;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Refusals must come as the language error, never as anything else.
  try {
    T::init(text, "xx");
  } catch (const foundation::errors::Error&) {
    return 0;
  }
  Language parsed = Language::encode(text);
  const foundation::Value params = foundation::Value::array({"a", "b"});
  for (const auto& [id, value] : parsed.dict()) {
    (void)T::text(id, params);
    (void)T::domainText("common", id, params);
    (void)parsed.getTranslation(id);
  }
  // The JSON writer may mend bytes that are not UTF-8, so the texts are
  // compared from the second round on, where they must be stable.
  Language again = Language::encode(Language::decode(parsed));
  Language third = Language::encode(Language::decode(again));
  if (third.id() != again.id() || third.dict() != again.dict())
    std::abort();
  return 0;
}
