/*
 * Hands out function-local statics by reference, created on first use and kept for the whole run.
 * Callers share them, so contents from an earlier use remain until overwritten, and nothing here
 * locks them against use from several threads.
 */
#include "display/display/Helpers.h"

namespace lumen::display {

namespace {
template <class T>
std::vector<T>& cached(int length) {
  // One map per element type. Map nodes do not move, so a reference stays valid while other
  // lengths are added. Zero or negative lengths get an empty array under their own key.
  static std::map<int, std::vector<T>> cache;
  auto it = cache.find(length);
  if (it == cache.end()) it = cache.emplace(length, std::vector<T>(length > 0 ? length : 0)).first;
  return it->second;
}
}  // namespace

std::vector<host::engine::Vector3>& Helpers::vertices() {
  static std::vector<host::engine::Vector3> v;
  return v;
}
std::vector<int>& Helpers::triangles() {
  static std::vector<int> v;
  return v;
}
std::vector<host::engine::Vector2>& Helpers::uvs() {
  static std::vector<host::engine::Vector2> v;
  return v;
}
std::vector<host::engine::Color32>& Helpers::colors32() {
  static std::vector<host::engine::Color32> v;
  return v;
}
std::vector<host::engine::Color>& Helpers::colors() {
  static std::vector<host::engine::Color> v;
  return v;
}
host::engine::MaterialPropertyBlock& Helpers::propertyBlock() {
  static host::engine::MaterialPropertyBlock block;
  return block;
}

std::vector<int>& Helpers::trianglesOfLength(int length) { return cached<int>(length); }
std::vector<host::engine::Vector3>& Helpers::verticesOfLength(int length) { return cached<host::engine::Vector3>(length); }
std::vector<host::engine::Vector2>& Helpers::uvsOfLength(int length) { return cached<host::engine::Vector2>(length); }
std::vector<host::engine::Color32>& Helpers::colors32OfLength(int length) { return cached<host::engine::Color32>(length); }

}  // namespace lumen::display
