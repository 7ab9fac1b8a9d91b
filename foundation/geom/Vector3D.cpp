/*
 * Prints vectors and measures the angle between two of them in radians.
 */
#include "foundation/geom/Vector3D.h"

#include <ostream>

#include "foundation/NumberText.h"

namespace foundation::geom {

std::string Vector3D::toString() const {
  return "Vector3D(" + floatToString(x) + ", " + floatToString(y) + ", " + floatToString(z) + ")";
}

float Vector3D::angleBetween(const Vector3D& a, const Vector3D& b) {
  // Copies, because normalize changes its object; the dot product equals the cosine only for unit
  // lengths.
  Vector3D na = a, nb = b;
  na.normalize();
  nb.normalize();
  return static_cast<float>(std::acos(static_cast<double>(na.dotProduct(nb))));
}

std::ostream& operator<<(std::ostream& out, const Vector3D& v) { return out << v.toString(); }

}  // namespace foundation::geom
