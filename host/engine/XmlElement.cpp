/*
 * Wraps raw pugixml node pointers as light handles that own nothing. Each accessor turns the
 * pointer back into a node with nodeOf, and a null handle yields empty strings, null or empty
 * lists.
 */
#include "host/engine/XmlElement.h"

#include <pugixml.hpp>

#include <cstring>

namespace host::engine {

namespace {
pugi::xml_node nodeOf(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

// Cuts at the last colon, so "a:b" gives "b" and a name without a colon comes back whole.
std::string_view localPart(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? std::string_view(colon + 1) : std::string_view(name);
}

// Appends matching elements below root, never root itself.
void collect(pugi::xml_node root, std::string_view name, std::vector<pugi::xml_node>& out) {
  // Iterative pre-order walk: deep documents cannot exhaust the stack.
  pugi::xml_node n = root.first_child();
  while (n) {
    if (n.type() == pugi::node_element && (name == "*" || name == n.name())) out.push_back(n);
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != root && !n.next_sibling()) n = n.parent();
    // The climb ended at root or ran out of parents, so the subtree is done; going on would reach
    // root's own siblings.
    if (!n || n == root) break;
    n = n.next_sibling();
  }
}
}  // namespace

std::string_view XmlElement::name() const { return _node ? nodeOf(_node).name() : ""; }

std::string_view XmlElement::localName() const { return _node ? localPart(nodeOf(_node).name()) : ""; }

const char* XmlElement::getAttribute(std::string_view name) const {
  if (!_node) return nullptr;
  for (pugi::xml_attribute a = nodeOf(_node).first_attribute(); a; a = a.next_attribute()) {
    if (name == a.name()) return a.value();
  }
  return nullptr;
}

// child_value gives the first text or CDATA child only; text after a nested element is not joined
// on.
std::string_view XmlElement::innerText() const { return _node ? nodeOf(_node).child_value() : ""; }

std::vector<XmlElement> XmlElement::children() const {
  std::vector<XmlElement> out;
  if (!_node) return out;
  for (pugi::xml_node c = nodeOf(_node).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) out.push_back(XmlElement(c.internal_object()));
  }
  return out;
}

std::vector<XmlElement> XmlElement::getElementsByTagName(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!_node) return out;
  std::vector<pugi::xml_node> nodes;
  collect(nodeOf(_node), name, nodes);
  for (pugi::xml_node n : nodes) out.push_back(XmlElement(n.internal_object()));
  return out;
}

}  // namespace host::engine
