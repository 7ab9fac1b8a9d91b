/*
 * Declares the score types as public pointers to const and leaves making them to one friend
 * struct, since the constructor and destructor are private. A caller passes a const ScoreType*
 * around, compares it with the constants and reads the name or colour through it. No call here
 * changes an instance.
 */
#pragma once
#include <string>
#include <string_view>

namespace vantrel::game {

// The kind of a scored amount, with the colour the score layer shows it in.
// Static instances compared by address, constant-initialised.
class ScoreType {
 public:
  static const ScoreType* const WHITE;
  static const ScoreType* const RED;
  static const ScoreType* const BLUE;
  static const ScoreType* const GREEN;
  static const ScoreType* const YELLOW;
  static const ScoreType* const ORANGE;
  static const ScoreType* const PURPLE;
  static const ScoreType* const PINK;
  static const ScoreType* const PLATE;
  static const ScoreType* const WATER;
  static const ScoreType* const ICE;
  static const ScoreType* const NET;
  static const ScoreType* const AMBER;
  static const ScoreType* const RUNE;
  static const ScoreType* const MARK;
  static const ScoreType* const COLOR;
  static const ScoreType* const COLUMN;
  static const ScoreType* const LINE;
  static const ScoreType* const CROSS;
  static const ScoreType* const BOMB;
  static const ScoreType* const BIG_CROSS;
  static const ScoreType* const SUPER;
  static const ScoreType* const SUPER_LINE;
  static const ScoreType* const SUPER_DIAGONAL;
  static const ScoreType* const CLEW;
  static const ScoreType* const ICE_CREAM_SUPER;
  static const ScoreType* const SAND;
  static const ScoreType* const INKWELL;
  static const ScoreType* const INK_ELEMENT;
  static const ScoreType* const INK;
  static const ScoreType* const LOCK;
  static const ScoreType* const HORN;
  static const ScoreType* const SWIRL;
  static const ScoreType* const CHEST;
  static const ScoreType* const PUDDLE;
  static const ScoreType* const CRAFT;
  static const ScoreType* const FISH;
  static const ScoreType* const SQUARE;
  static const ScoreType* const MILK;
  static const ScoreType* const KEY;
  static const ScoreType* const ENERGY;
  static const ScoreType* const CLIMB;
  static const ScoreType* const GHOST;
  static const ScoreType* const FLOWER;
  static const ScoreType* const SWIPE;

  // Equals the number of constants above, WHITE to SWIPE. It is kept by hand: a new type needs its
  // pointer here, its storage member and definition, and this raised by one.
  static constexpr int COUNT = 45;

  // A copy would carry the same name at another address and so equal none of the constants.
  ScoreType(const ScoreType&) = delete;
  ScoreType& operator=(const ScoreType&) = delete;

  std::string_view name() const { return _name; }
  // 24-bit RGB.
  virtual int color() const { return _color; }
  // "ScoreType{" + name + "}".
  virtual std::string toString() const;

 private:
  friend struct ScoreTypeStorage;
  constexpr ScoreType(std::string_view name, int color) : _name(name), _color(color) {}
  // Private, so code outside cannot delete an instance through the pointers it is given.
  virtual ~ScoreType() = default;

  // A view that owns nothing: the characters must outlive the instance, as string literals do.
  std::string_view _name;
  int _color;
};

}  // namespace vantrel::game
