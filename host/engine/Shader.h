#pragma once
#include <string>
#include <string_view>

namespace host::engine {

// A shader program found by name. The engine's own programs are
// "Lumen/Sprite", "Lumen/Mask" and "Lumen/Background"; any other name gives
// a shader that is not supported and draws nothing in a window (it is still
// recorded by the headless back-end). Shaders live for the whole process.
class Shader {
 public:
  enum class Program { None, Sprite, Mask, Background };

  static constexpr std::string_view SPRITE = "Lumen/Sprite";
  static constexpr std::string_view MASK = "Lumen/Mask";
  static constexpr std::string_view BACKGROUND = "Lumen/Background";

  // Never null; the same name always gives the same shader.
  static const Shader* find(std::string_view name);

  Shader(std::string name, Program program) : _name(std::move(name)), _program(program) {}
  const std::string& name() const { return _name; }
  bool isSupported() const { return _program != Program::None; }
  Program program() const { return _program; }

 private:
  std::string _name;
  Program _program;
};

}  // namespace host::engine
