/*
 * Keeps one shader per name in a process-wide list, adding a name when it is first asked for.
 */
#include "host/engine/Shader.h"

#include <deque>

namespace host::engine {

const Shader* Shader::find(std::string_view name) {
  // Never destroyed: materials may outlive every other static.
  static auto* list = new std::deque<Shader>;
  auto& shaders = *list;
  for (const Shader& s : shaders) {
    if (s.name() == name) return &s;
  }
  Program program = Program::None;
  if (name == SPRITE) program = Program::Sprite;
  if (name == MASK) program = Program::Mask;
  if (name == BACKGROUND) program = Program::Background;
  // A deque that grows at its end leaves its elements in place, so pointers returned earlier stay
  // valid.
  return &shaders.emplace_back(std::string(name), program);
}

}  // namespace host::engine
