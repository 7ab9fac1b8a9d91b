#pragma once
#include "foundation/geom/Matrix.h"

// Turns a 2D matrix into transform values (translate with y negated, scale,
// rotation as Euler degrees); shared by all display objects.
class StageMatrixHelper {
 public:
  const foundation::geom::Matrix& matrix() const { return _matrix; }
  void matrix(const foundation::geom::Matrix& m);

  float tX() const { return translate[0]; }
  void tX(float v) { translate[0] = v; }
  float tY() const { return -translate[1]; }
  void tY(float v) { translate[1] = -v; }
  float scaleX() const { return scale[0]; }
  void scaleX(float v) { scale[0] = v; }
  float scaleY() const { return scale[1]; }
  void scaleY(float v) { scale[1] = v; }

  static bool isEquivalent(float a, float b, float epsilon = 0.0001f) { return a - epsilon < b && a + epsilon > b; }

  bool positionChanged = false;
  bool scaleChanged = false;
  bool rotationChanged = false;
  float translate[3] = {0, 0, 0};
  float scale[3] = {1, 1, 1};
  float rotation = 0;
  float vecRotation[3] = {0, 0, 0};

 private:
  foundation::geom::Matrix _matrix;
  float _mSkewX = 0, _mSkewY = 0;
  bool _mChanged = false;
};
