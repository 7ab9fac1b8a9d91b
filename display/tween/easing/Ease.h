#pragma once

namespace tween::easing {

// Maps a tween's linear progress p (0 to 1) to the ratio its properties are
// drawn at. Types: 1 out, 2 in, 3 in-out, 0 none (getRatio is then the only
// way to the curve).
class Ease {
 public:
  using Func = float (*)(float);
  constexpr explicit Ease(Func func = nullptr, int type = 0, int power = 0) : _func(func), _type(type), _power(power) {}
  virtual ~Ease() = default;

  virtual float getRatio(float p) const;

  // The type-and-power curve, shared with the tweens that compute it in place.
  static float typePowerRatio(int type, int power, float p) {
    float r = type == 1 ? 1 - p : type == 2 ? p : (p < 0.5f ? p * 2 : (1 - p) * 2);
    switch (power) {
      case 1: r *= r; break;
      case 2: r *= r * r; break;
      case 3: r *= r * r * r; break;
      case 4: r *= r * r * r * r; break;
      default: break;
    }
    return type == 1 ? 1 - r : type == 2 ? r : (p < 0.5f ? r / 2 : 1 - r / 2);
  }

  // The type-and-power curve of a type (1, 2, anything else in-out) and a
  // power (1 to 4, anything else none) as a function of its own, each
  // worked out as typePowerRatio works it out.
  static Func typePowerFunc(int type, int power) {
    const int t = type == 1 ? 1 : type == 2 ? 2 : 3;
    const int w = power >= 1 && power <= 4 ? power : 0;
    static constexpr Func table[3][5] = {
        {&typePower<1, 0>, &typePower<1, 1>, &typePower<1, 2>, &typePower<1, 3>, &typePower<1, 4>},
        {&typePower<2, 0>, &typePower<2, 1>, &typePower<2, 2>, &typePower<2, 3>, &typePower<2, 4>},
        {&typePower<3, 0>, &typePower<3, 1>, &typePower<3, 2>, &typePower<3, 3>, &typePower<3, 4>}};
    return table[t - 1][w];
  }

  Func _func = nullptr;
  float _p1 = 0;
  float _p2 = 0;
  float _p3 = 0;
  int _type = 0;
  int _power = 0;
  bool _calcEnd = false;

  static const float _baseParams[4];

 protected:
  constexpr Ease(float p1, float p2) : _p1(p1), _p2(p2) {}

 private:
  template <int Type, int Power>
  static float typePower(float p) {
    return typePowerRatio(Type, Power, p);
  }
};

}  // namespace tween::easing
