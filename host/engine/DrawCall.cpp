/*
 * Gives the shader's name as a view, empty when no shader is set.
 */
#include "host/engine/DrawCall.h"

#include "host/engine/Shader.h"

namespace host::engine {

std::string_view DrawCall::shaderName() const { return shader ? std::string_view(shader->name()) : std::string_view(); }

}  // namespace host::engine
