/*
 * Derives a class name from run-time type information, keeping the raw name if demangling fails,
 * and writes each "::" as a dot, so a::B reads "a.B".
 */
#include "foundation/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace foundation {

std::string Object::className() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && demangled) ? demangled : mangled;
  // The demangler allocates with malloc; its text has been copied by now, and freeing null is
  // harmless.
  std::free(demangled);
  // Our namespaces are the dotted names of the run-time classes.
  std::string dotted;
  dotted.reserve(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == ':' && i + 1 < out.size() && out[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += out[i];
    }
  }
  return dotted;
}

}  // namespace foundation
