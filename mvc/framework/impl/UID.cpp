/*
 * Builds ids from an optional source text, a shared counter and a random number.
 */
#include "mvc/framework/impl/UID.h"

#include <cstdio>
#include <random>

namespace mvc::framework::impl {

unsigned UID::_i = 0;

namespace {
std::string hex16(unsigned long long v) {
  // Room for sixteen digits and the terminating null; 255 becomes 00000000000000FF.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llX", v);
  return buf;
}
}  // namespace

std::string UID::create(const foundation::Value& source) {
  static std::mt19937 random{std::random_device{}()};
  std::string out;
  if (!source.isNone()) out = source.toString() + "-";
  // The counter is what tells ids apart, as the random part has only 255 possible values.
  out += hex16(_i++);
  out += "-";
  out += hex16(std::uniform_int_distribution<unsigned>(0, 254)(random));
  return out;
}

std::string UID::classID(const foundation::Value& source) {
  auto object = source.asObject();
  return object ? object->className() : std::string();
}

}  // namespace mvc::framework::impl
