/*
 * Keeps the template's UVs in mUV, starting from those initImage left in the mesh.
 */
#include "display/display/QImage.h"

#include "display/textures/LumenTexture.h"
#include "host/engine/Mesh.h"

namespace lumen::display {

QImage::QImage(TexturePtr texture) : Image() {
  initImage(std::move(texture));
  const auto& uvs = mMesh->uvs();
  for (std::size_t i = 0; i < 4 && i < uvs.size(); ++i) mUV[i] = uvs[i];
}

void QImage::setTexCoordsTo(int vertex, float u, float v) {
  Image::setTexCoordsTo(vertex, u, v);
  // Vertex 3 has to be set last, since it triggers the mapping.
  if (vertex == 3) applyUV();
}

void QImage::applyUV() {
  if (mTexture) computeUVs(mTexture->getUVs(), mUV);
}

}  // namespace lumen::display
