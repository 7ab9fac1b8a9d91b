#include "host/gl/GlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <string>

#include "host/engine/DrawCall.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"
#include "host/gl/GlEngine.h"

namespace host::gl {

using engine::Color32;
using engine::DrawCall;
using engine::Shader;
using engine::ShaderProperty;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

namespace {

// GL 2.0+ entry points, taken from the context (the GL library only
// promises the 1.x ones).
#define M3_GL_FUNCTIONS(X)                                                         \
  X(PFNGLCREATESHADERPROC, CreateShader)                                           \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                           \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                         \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                             \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                   \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                         \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                             \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                           \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                 \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                           \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                         \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                               \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                               \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                               \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                 \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                 \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                 \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                   \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                     \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                     \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                               \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                               \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                               \
  X(PFNGLBUFFERDATAPROC, BufferData)                                               \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                         \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                     \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                             \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                         \
  X(PFNGLCOMPRESSEDTEXIMAGE2DPROC, CompressedTexImage2D)                           \
  X(PFNGLGETSTRINGIPROC, GetStringi)                                               \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)

struct Gl {
#define M3_GL_FIELD(type, name) type name = nullptr;
  M3_GL_FUNCTIONS(M3_GL_FIELD)
#undef M3_GL_FIELD
};
Gl gl;

void loadFunctions() {
#define M3_GL_LOAD(type, name)                                                               \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                       \
  if (!gl.name) throw GlError("The OpenGL driver lacks gl" #name);
  M3_GL_FUNCTIONS(M3_GL_LOAD)
#undef M3_GL_LOAD
}

const char* VERTEX = R"(#version 330 core
uniform mat4 uProjection;
uniform vec2 uTexScale;
uniform vec2 uTexOffset;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uProjection * vec4(aPosition, 1.0);
  vUv = aUv * uTexScale + uTexOffset;
  vColor = aColor;
}
)";

// Lumen/Sprite and Lumen/Background: texture × vertex colour × tint, the
// alpha optionally from a second texture, premultiplied for the blend
// factors of the blend modes. Lumen/Mask (uMaskPass): only the shape counts;
// transparent texels are left out of the stencil.
const char* FRAGMENT = R"(#version 330 core
uniform sampler2D uMain;
uniform sampler2D uAlpha;
uniform int uSplitAlpha;
uniform int uMaskPass;
uniform vec4 uTint;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 c = texture(uMain, vUv);
  if (uSplitAlpha != 0) c.a = texture(uAlpha, vUv).r;
  c *= vColor * uTint;
  if (uMaskPass != 0 && c.a < 0.01) discard;
  fragColor = vec4(c.rgb * c.a, c.a);
}
)";

std::uint32_t compile(GLenum kind, const char* source) {
  const GLuint s = gl.CreateShader(kind);
  gl.ShaderSource(s, 1, &source, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
    gl.DeleteShader(s);
    throw GlError(std::string("Shader does not compile: ") + log);
  }
  return s;
}

GLenum blendFactor(int code) {
  switch (code) {
    case 0: return GL_ZERO;
    case 1: return GL_ONE;
    case 2: return GL_DST_COLOR;
    case 3: return GL_SRC_COLOR;
    case 4: return GL_ONE_MINUS_DST_COLOR;
    case 5: return GL_SRC_ALPHA;
    case 6: return GL_ONE_MINUS_SRC_COLOR;
    case 7: return GL_DST_ALPHA;
    case 8: return GL_ONE_MINUS_DST_ALPHA;
    case 9: return GL_SRC_ALPHA_SATURATE;
    case 10: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
  }
}

GLenum compareFunction(int code) {
  switch (code) {
    case 1: return GL_NEVER;
    case 2: return GL_LESS;
    case 3: return GL_EQUAL;
    case 4: return GL_LEQUAL;
    case 5: return GL_GREATER;
    case 6: return GL_NOTEQUAL;
    case 7: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

constexpr GLenum DXT5_FORMAT = 0x83F3;  // GL_COMPRESSED_RGBA_S3TC_DXT5_EXT

}  // namespace

GlRenderer::GlRenderer() {
  loadFunctions();
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i) {
    const char* name = reinterpret_cast<const char*>(gl.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && std::strcmp(name, "GL_EXT_texture_compression_s3tc") == 0) _dxt5 = true;
  }

  const GLuint vs = compile(GL_VERTEX_SHADER, VERTEX);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, FRAGMENT);
  _program = gl.CreateProgram();
  gl.AttachShader(_program, vs);
  gl.AttachShader(_program, fs);
  gl.LinkProgram(_program);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetProgramInfoLog(_program, sizeof log, nullptr, log);
    throw GlError(std::string("Shader program does not link: ") + log);
  }
  _uProjection = gl.GetUniformLocation(_program, "uProjection");
  _uTexScale = gl.GetUniformLocation(_program, "uTexScale");
  _uTexOffset = gl.GetUniformLocation(_program, "uTexOffset");
  _uTint = gl.GetUniformLocation(_program, "uTint");
  _uMain = gl.GetUniformLocation(_program, "uMain");
  _uAlpha = gl.GetUniformLocation(_program, "uAlpha");
  _uSplitAlpha = gl.GetUniformLocation(_program, "uSplitAlpha");
  _uMaskPass = gl.GetUniformLocation(_program, "uMaskPass");

  gl.GenVertexArrays(1, &_vao);
  gl.BindVertexArray(_vao);
  gl.GenBuffers(1, &_vbo);
  gl.GenBuffers(1, &_ibo);
  gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  gl.EnableVertexAttribArray(0);
  gl.EnableVertexAttribArray(1);
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

  // Untextured materials sample one white texel.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer() {
  if (_white) glDeleteTextures(1, &_white);
  if (_vbo) gl.DeleteBuffers(1, &_vbo);
  if (_ibo) gl.DeleteBuffers(1, &_ibo);
  if (_vao) gl.DeleteVertexArrays(1, &_vao);
  if (_program) gl.DeleteProgram(_program);
}

void GlRenderer::deleteTexture(std::uint32_t handle) {
  const GLuint h = handle;
  glDeleteTextures(1, &h);
}

std::uint32_t GlRenderer::textureHandle(Texture* texture, std::uint64_t engineSerial) {
  if (!texture) return _white;
  if (texture->nativeHandle()) return texture->nativeHandle();
  GLuint h = 0;
  glGenTextures(1, &h);
  glBindTexture(GL_TEXTURE_2D, h);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture->format() == Texture::Format::DXT5) {
    gl.CompressedTexImage2D(GL_TEXTURE_2D, 0, DXT5_FORMAT, texture->width(), texture->height(), 0,
                            static_cast<GLsizei>(texture->data().size()), texture->data().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->data().data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  texture->setNativeHandle(h, engineSerial);
  return h;
}

void GlRenderer::applyState(const DrawCall& call) {
  const bool mask = call.writesStencil;
  gl.BlendFuncSeparate(blendFactor(call.srcBlend), blendFactor(call.dstBlend), blendFactor(call.srcBlend),
                       blendFactor(call.dstBlend));
  if (mask) {
    // The mask shader writes its id wherever its shape covers, and no colour.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, call.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  } else if (call.stencilRef != 0 && call.stencilComp != 0) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(compareFunction(call.stencilComp), call.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  } else {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  gl.Uniform1i(_uMaskPass, mask ? 1 : 0);
  const engine::Color tint = call.tinted ? call.tint : engine::Color{1, 1, 1, 1};
  gl.Uniform4f(_uTint, tint.r, tint.g, tint.b, tint.a);
}

void GlRenderer::draw(const engine::RenderQueue& queue, int width, int height, const engine::Color& clear,
                      std::uint64_t engineSerial) {
  _draws = 0;
  if (width <= 0 || height <= 0) return;  // a minimised window has nothing to draw on
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);

  gl.UseProgram(_program);
  gl.BindVertexArray(_vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  // World x 0..width, y -height..0 onto the viewport.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float projection[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
  gl.UniformMatrix4fv(_uProjection, 1, GL_FALSE, projection);
  gl.Uniform1i(_uMain, 0);
  gl.Uniform1i(_uAlpha, 1);

  const auto& renderers = queue.renderers();
  for (const DrawCall& call : queue.drawCalls()) {
    if (!call.shader || !call.shader->isSupported()) continue;
    _vertices.clear();
    _indices.clear();
    for (int k = 0; k < call.rendererCount; ++k) {
      const engine::MeshRenderer& r = *renderers[call.firstRenderer + k];
      const engine::Mesh& mesh = *r.meshFilter()->mesh();
      const engine::Matrix4x4& m = r.sceneObject().transform().localToWorldMatrix();
      const auto base = static_cast<std::uint32_t>(_vertices.size());
      const auto& vs = mesh.vertices();
      const auto& uvs = mesh.uvs();
      const auto& colors = mesh.colors();
      for (std::size_t i = 0; i < vs.size(); ++i) {
        const Vector3 p = m.multiplyPoint(vs[i]);
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
        const Color32 c = i < colors.size() ? colors[i] : Color32{255, 255, 255, 255};
        _vertices.push_back(Vertex{p.x, p.y, 0, uv.x, uv.y, c.r, c.g, c.b, c.a});
      }
      for (int index : mesh.triangles()) _indices.push_back(base + static_cast<std::uint32_t>(index));
    }
    if (_indices.empty()) continue;

    const engine::Material& material = *call.material;
    gl.ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureHandle(const_cast<Texture*>(call.texture), engineSerial));
    const Vector2 scale = material.textureScaleById(ShaderProperty::mainTex());
    // A negative scale mirrors the axis within 0..1.
    gl.Uniform2f(_uTexScale, scale.x, scale.y);
    gl.Uniform2f(_uTexOffset, scale.x < 0 ? 1.0f : 0.0f, scale.y < 0 ? 1.0f : 0.0f);
    Texture* alpha = material.textureById(ShaderProperty::alphaTex());
    const bool split = alpha && !alpha->destroyed() && material.isKeywordEnabled("SPLIT_ALPHA");
    gl.Uniform1i(_uSplitAlpha, split ? 1 : 0);
    if (split) {
      gl.ActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, textureHandle(alpha, engineSerial));
      gl.ActiveTexture(GL_TEXTURE0);
    }
    applyState(call);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                  GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                  _indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_draws;
  }
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderer::readPixels(int width, int height, std::vector<std::uint8_t>& out) const {
  out.clear();
  if (width <= 0 || height <= 0) return;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  out.resize(raw.size());
  for (int y = 0; y < height; ++y) {
    std::memcpy(out.data() + row * static_cast<std::size_t>(y),
                raw.data() + row * static_cast<std::size_t>(height - 1 - y), row);
  }
}

}  // namespace host::gl
