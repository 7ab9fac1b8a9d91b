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
};

}  // namespace tween::easing
