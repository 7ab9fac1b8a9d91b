#pragma once
#include <string>

namespace rig::objects {

// A 2D transform of the skeleton: translation, two skews (radians) and two
// scales. A new one is the identity.
class RigTransform {
 public:
  RigTransform() = default;
  RigTransform(float x_, float y_, float skewX_, float skewY_, float scaleX_, float scaleY_)
      : x(x_), y(y_), skewX(skewX_), skewY(skewY_), scaleX(scaleX_), scaleY(scaleY_) {}
  RigTransform(const RigTransform&) = default;
  RigTransform& operator=(const RigTransform&) = default;
  virtual ~RigTransform() = default;

  virtual std::string ToString() const { return toString(); }
  // Reading gives skewX; writing sets both skews.
  virtual float rotation() const { return skewX; }
  virtual void rotation(float value) { skewX = skewY = value; }
  virtual void copy(const RigTransform& t);
  // Translations and skews added, scales multiplied.
  virtual void add(const RigTransform& t);
  // Translations and skews subtracted, scales divided.
  virtual void minus(const RigTransform& t);
  // This transform, given in the space that holds `parent`, expressed
  // relative to `parent`. Changes this transform unless createNew is set;
  // returns the result either way.
  virtual RigTransform divParent(const RigTransform& parent, bool createNew = false);
  // Both skews into (-π, π].
  virtual void normalizeRotation();
  virtual std::string toString() const;

  float x = 0;
  float y = 0;
  float skewX = 0;
  float skewY = 0;
  float scaleX = 1;
  float scaleY = 1;
};

}  // namespace rig::objects
