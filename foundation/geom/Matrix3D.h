#pragma once
#include <optional>
#include <vector>

#include "foundation/geom/Vector3D.h"

namespace foundation::geom {

// A 4×4 transform stored column by column: entry 4·c + r is row r of column
// c, column 3 the translation. A·B applies B first. rawData holds at least 16
// entries; only copyRawDataFrom lengthens it, and nothing reads beyond 16.
class Matrix3D {
 public:
  Matrix3D();
  // Exactly 16 entries become rawData as they are (moved, not copied);
  // anything else gives the identity.
  explicit Matrix3D(std::vector<float> data);

  void identity();
  Matrix3D clone() const { return *this; }
  void copyFrom(const Matrix3D& other) { rawData = other.rawData; }

  Vector3D position() const { return Vector3D(rawData[12], rawData[13], rawData[14], 0); }
  // Entry 15 stays as it is.
  Vector3D position(const Vector3D& v);
  double determinant() const;

  // Becomes lhs·this (this first, then lhs).
  void append(const Matrix3D& lhs);
  // Becomes this·rhs (rhs first, then this).
  void prepend(const Matrix3D& rhs);
  // Adds to the translation only.
  void appendTranslation(float x, float y, float z);
  void prependTranslation(float x, float y, float z);
  void appendScale(float sx, float sy, float sz);
  void prependScale(float sx, float sy, float sz);
  // A pivot is added to the rotation's translation entries; the rotation is
  // not moved to the pivot and back.
  void appendRotation(float degrees, const Vector3D& axis, const std::optional<Vector3D>& pivotPoint = std::nullopt);
  void prependRotation(float degrees, const Vector3D& axis, const std::optional<Vector3D>& pivotPoint = std::nullopt);
  void interpolateTo(const Matrix3D& toMat, float percent);
  // False, and unchanged, when |determinant| ≤ 1e-11.
  bool invert();
  void transpose();

  // w of the result is 1; nothing is divided by w.
  Vector3D transformVector(const Vector3D& v) const;
  Vector3D deltaTransformVector(const Vector3D& v) const;
  // Each complete triple of vin, written at the same place in vout.
  void transformVectors(const std::vector<float>& vin, std::vector<float>& vout) const;

  // Indices outside 0..3 throw ArgumentError.
  void copyColumnTo(int column, Vector3D& v) const;
  void copyColumnFrom(int column, const Vector3D& v);
  void copyRowFrom(int row, const Vector3D& v);
  void copyRawDataFrom(const std::vector<float>& vector, std::size_t index = 0, bool transpose = false);
  // Leaves the vector as it is.
  void copyRawDataTo(std::vector<float>& vector, std::size_t index = 0, bool transpose = false) const;

  // Translation, rotation (radians), scale.
  std::vector<Vector3D> decompose() const;
  // False, and unchanged, with fewer than three components or a zero scale.
  bool recompose(const std::vector<Vector3D>& components);

  // Right-handed rotation by +degrees about the (unnormalised) axis.
  static Matrix3D getAxisRotation(float x, float y, float z, float degrees);
  // Rotation in degrees.
  static Matrix3D create2D(float x, float y, float scale = 1, float rotation = 0);
  static Matrix3D createABCD(float a, float b, float c, float d, float tx, float ty);
  static Matrix3D createOrtho(float x0, float x1, float y0, float y1, float zNear, float zFar);
  static Matrix3D interpolate(const Matrix3D& thisMat, const Matrix3D& toMat, float percent);

  std::vector<float> rawData;
};

}  // namespace foundation::geom
