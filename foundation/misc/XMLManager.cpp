/*
 * Converts a pugixml document into nested ValueMap records, walking the elements in document order
 * with a loop instead of recursion. XML text is first parsed and checked for a single root, then
 * takes the same path as a ready document. Each visited element becomes a record, is filed in its
 * parent's record and is stamped with an index attribute, by which its children later find that
 * record in a lookup table. A parent must therefore be stamped before its children are visited,
 * and the conversion changes the document passed in.
 */
#include "foundation/misc/XMLManager.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>

#include <pugixml.hpp>

#include "foundation/misc/StringUtils.h"
#include "foundation/misc/XMLParseError.h"

namespace vantrel::misc {

using foundation::Value;
using foundation::ValueArray;
using foundation::ValueMap;
using foundation::ValueMapPtr;

namespace {

const char* const kLookupAttribute = "_objLookupIndex";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of text that reads as a decimal number (sign, digits,
// fraction; no exponent can occur here), NaN when there is none.
double parseFloatPrefix(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0, intDigits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits, ++intDigits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t dot = i++;
    std::size_t frac = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++frac;
    // A dot with no digit after it is not part of the number: "12." reads as "12".
    if (frac == 0) i = dot;
    digits += frac;
  }
  if (digits == 0) return std::nan("");
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + i, value, std::chars_format::fixed);
  // from_chars leaves value untouched when the result does not fit, so it is chosen here: a 1
  // followed by 400 zeros gives HUGE_VAL, while "-0." with 400 zeros and a 1 gives -0.0.
  if (ec == std::errc::result_out_of_range) {
    // Only a long run of integer digits can overflow; anything else is tiny.
    bool nonZeroInt = false;
    for (std::size_t k = text[0] == '-' ? 1 : 0; k < text.size() && isDigit(text[k]); ++k)
      nonZeroInt = nonZeroInt || text[k] != '0';
    value = nonZeroInt && intDigits > 300 ? HUGE_VAL : 0.0;
    if (text[0] == '-') value = -value;
  }
  return value;
}

std::string elementName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon));
}

// Only the very first child can supply nodeValue: text after a child element is dropped, while
// whitespace before an indented child element is kept. Attributes are set afterwards, so one
// called nodeValue replaces the text.
ValueMapPtr makeRecord(const pugi::xml_node& node) {
  auto record = std::make_shared<ValueMap>();
  const pugi::xml_node first = node.first_child();
  if (first.type() == pugi::node_pcdata && *first.value() != '\0')
    record->set("nodeValue", XMLManager::clean(first.value(), false));
  for (const pugi::xml_attribute& attribute : node.attributes())
    record->set(attribute.name(), XMLManager::clean(attribute.value(), false));
  return record;
}

pugi::xml_node nextSiblingElement(const pugi::xml_node& node) {
  pugi::xml_node next = node.next_sibling();
  while (next && next.type() != pugi::node_element) next = next.next_sibling();
  return next;
}

pugi::xml_node firstChildElement(const pugi::xml_node& node) {
  pugi::xml_node child = node.first_child();
  while (child && child.type() != pugi::node_element) child = child.next_sibling();
  return child;
}

}  // namespace

Value XMLManager::XMLStringToObject(std::string_view xml, bool keepRootNode, bool parseLineBreaks) {
  pugi::xml_document document;
  // Whitespace between elements stays as text nodes; comments and processing
  // instructions stay too, so that "first child" means what the text shows.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  if (!result) {
    throw XMLParseError(std::string("XML parse error: ") + result.description() + " at offset " +
                        std::to_string(result.offset));
  }
  // The parser takes several top-level elements; the later ones would be
  // lost silently, so they count as malformed.
  int roots = 0;
  for (const pugi::xml_node& child : document.children()) roots += child.type() == pugi::node_element;
  if (roots != 1) throw XMLParseError("XML parse error: the document needs exactly one root element");
  return XMLToObject(document, keepRootNode, parseLineBreaks);
}

Value XMLManager::XMLToObject(pugi::xml_document& xml, bool keepRootNode, bool /*parseLineBreaks*/) {
  auto top = std::make_shared<ValueMap>();
  std::unordered_map<std::string, ValueMapPtr> lookup;
  int index = 0;
  int depth = 1;

  const pugi::xml_node root = xml.document_element();
  pugi::xml_node node = keepRootNode ? root : firstChildElement(root);
  // Leaving out the root also drops its own attributes and text; a root without child elements
  // gives an empty map.
  if (!node) return Value(top);

  for (;;) {
    // Built before the element is stamped below, so the index stays out of the record unless the
    // element already carried that attribute.
    ValueMapPtr record = makeRecord(node);

    ValueMap* parent = top.get();
    const pugi::xml_node parentNode = node.parent();
    if (parentNode.type() == pugi::node_element) {
      const pugi::xml_attribute mark = parentNode.attribute(kLookupAttribute);
      if (mark) {
        auto found = lookup.find(mark.value());
        if (found != lookup.end()) parent = found->second.get();
      }
    }

    std::string name = elementName(node);
    Value* slot = parent->find(name);
    // clean() gives no arrays, so an array found here was started by an earlier element: two
    // siblings called "item" end up as two records in one array.
    if (slot && slot->isArray()) {
      slot->push(Value(record));
    } else {
      // A field of that name that is no array (an attribute or text of the
      // parent) gives way to the elements.
      parent->set(std::move(name), Value::array({Value(record)}));
    }

    pugi::xml_attribute mark = node.attribute(kLookupAttribute);
    if (!mark) mark = node.append_attribute(kLookupAttribute);
    std::string key = std::to_string(index++);
    mark.set_value(key.c_str());
    lookup[std::move(key)] = std::move(record);

    if (pugi::xml_node child = firstChildElement(node)) {
      // depth is 1 for the first visited level, so level 512 passes and level 513 throws; stamps
      // written up to then stay in the document.
      if (++depth > MAX_DEPTH) throw XMLParseError("XML elements nested too deeply");
      node = child;
      continue;
    }
    // Climbs until an ancestor has a following element; the document node has no parent, which
    // ends the walk.
    for (;;) {
      if (pugi::xml_node next = nextSiblingElement(node)) {
        node = next;
        break;
      }
      node = node.parent();
      --depth;
      if (!node || !node.parent()) return Value(top);
    }
  }
}

Value XMLManager::clean(std::string_view text, bool parseLineBreaks) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (text.empty()) return Value(std::string());
  const char first = text[0];
  // Text starting with 0 stays text, so "0.5" is kept as it is while "-0.5" becomes a number.
  if (first == '-' || (first >= '1' && first <= '9')) {
    for (std::size_t i = 1; i < text.size(); ++i)
      if (!isDigit(text[i]) && text[i] != '.') return Value(text);
    // The loop lets through a lone "-", which has no digits and stays text, and "1.2.3", which
    // gives 1.2.
    const double number = parseFloatPrefix(text);
    if (std::isnan(number)) return Value(text);
    return number;
  }
  if (!parseLineBreaks) return Value(text);
  return Value(vantrel::misc::StringUtils::withLineBreaks(text));
}

}  // namespace vantrel::misc
