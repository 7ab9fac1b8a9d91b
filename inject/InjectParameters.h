#pragma once
#include <map>
#include <string>

namespace inject {

// Parameters of an injection tag ("name", "optional", ...): text to text; a
// key given twice holds both values joined by ",".
using InjectParameters = std::map<std::string, std::string>;

}  // namespace inject
