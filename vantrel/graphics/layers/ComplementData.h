#pragma once
#include <cstdint>
#include <string>

namespace vantrel::graphics::layers {

// One praise banner: its text in the language domain "complements" and the
// smallest combo score that earns it (0 for the fixed banners).
class ComplementData {
 public:
  static constexpr const char* TRANSLATION_DOMAIN = "complements";
  static const ComplementData USER_TURN;
  static const ComplementData BOSS_TURN;
  static const ComplementData WELL_PLAYED;

  ComplementData(int id, std::int32_t from, std::string text, std::uint32_t color)
      : _from(from), _textId(std::move(text)), _color(color), _id(id) {}
  virtual ~ComplementData() = default;

  virtual std::int32_t from() const { return _from; }
  // The localised text.
  virtual std::string text() const;
  virtual std::uint32_t color() const { return _color; }
  virtual int id() const { return _id; }
  const std::string& textId() const { return _textId; }

 private:
  std::int32_t _from;
  std::string _textId;
  std::uint32_t _color;
  int _id;
};

}  // namespace vantrel::graphics::layers
