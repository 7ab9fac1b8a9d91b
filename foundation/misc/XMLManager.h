#pragma once
#include <string_view>

#include "foundation/Value.h"

namespace pugi {
class xml_document;
}

namespace vantrel::misc {

// Turns XML into the same record trees as JSON: every element becomes a
// map of its attributes (and "nodeValue" for a leading text), filed in an
// array under its name in the parent's record.
class XMLManager {
 public:
  // Elements nested deeper than this make the conversion throw
  // XMLParseError: the record tree is freed recursively.
  static constexpr int MAX_DEPTH = 512;

  // Throws XMLParseError when the text is not well-formed.
  static foundation::Value XMLStringToObject(std::string_view xml, bool keepRootNode = false,
                                             bool parseLineBreaks = false);
  // Writes the attribute "_objLookupIndex" into every visited element.
  // Throws XMLParseError past MAX_DEPTH.
  // parseLineBreaks is accepted and not used: values never get line-break
  // conversion.
  static foundation::Value XMLToObject(pugi::xml_document& xml, bool keepRootNode = false,
                                       bool parseLineBreaks = false);
  // "true"/"false" to booleans, number-looking text to doubles, else the text.
  static foundation::Value clean(std::string_view text, bool parseLineBreaks = false);
};

}  // namespace vantrel::misc
