/*
 * Replays a render queue as OpenGL draws, batching each draw call's meshes on the CPU. The
 * constructor fills a shared table of GL function pointers first, because linking the programs and
 * creating the buffers both go through it. draw then resets the frame state and, for each call,
 * picks a program by shader, rebuilds the vertex and index lists, uploads textures on first use,
 * sets the call's state and uniforms, and issues one indexed draw. GL state and uniforms persist
 * between calls, so the helpers write their values again each time. Everything here, the
 * destructor included, needs the GL context to be current.
 */
#include "host/gl/GlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <string>
#include <string_view>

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

// One pointer per entry of the list above, null until loadFunctions has run.
struct Gl {
#define M3_GL_FIELD(type, name) type name = nullptr;
  M3_GL_FUNCTIONS(M3_GL_FIELD)
#undef M3_GL_FIELD
};
// Shared by the whole translation unit, not held per renderer: constructing another GlRenderer
// fills the same table again from the context current at that time.
Gl gl;

// Throws at the first name the lookup cannot find, so code that runs after it can call through the
// table without null checks.
void loadFunctions() {
#define M3_GL_LOAD(type, name)                                                               \
  gl.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                       \
  if (!gl.name) throw GlError("The OpenGL driver lacks gl" #name);
  // The type and the "gl" string both come from the list entry: CreateShader looks up
  // "glCreateShader" and is cast to PFNGLCREATESHADERPROC. A new function needs only a new list
  // entry.
  M3_GL_FUNCTIONS(M3_GL_LOAD)
#undef M3_GL_LOAD
}

// Has no #version line of its own, since compile puts one in front. The snap rounds to the nearest
// whole unit, halves upwards: 10.4 becomes 10 and 10.5 becomes 11. The attribute locations must
// match those the constructor sets up.
const char* VERTEX = R"(
uniform mat4 uProjection;
uniform vec2 uTexScale;
uniform vec2 uTexOffset;
uniform int uPixelSnap;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 p = aPosition;
  // World units are window pixels: snapped corners keep bitmap glyphs crisp.
  if (uPixelSnap != 0) p.xy = floor(p.xy + 0.5);
  gl_Position = uProjection * vec4(p, 1.0);
  vUv = aUv * uTexScale + uTexOffset;
  vColor = aColor;
}
)";

// One source, compiled once per program kind (KIND): every kind ends in a
// premultiplied colour, so that the blend factors of the blend modes apply;
// a source factor that multiplies by the source alpha itself (particles'
// "SrcMode" 5) gets the straight colour instead.
//  0 Lumen/Sprite, Lumen/Background, Lumen/Mask, Lumen/DynamicFont: texture ×
//    vertex colour × "_Color", "_AlphaTex" with "SPLIT_ALPHA". The mask pass
//    leaves transparent texels out of the stencil.
//  1 Lumen/SDFFont: the texture's alpha is a distance (0.5 on the outline);
//    the glyph is the "_EdgeParams" band, the glow or shadow the
//    "_EffectEdgeParams" band (the shadow sampled "_EffectParams" away) in
//    "_EffectColor", under the glyph.
//  2 Lumen/DynamicFontOutline: coverage in the alpha; the glow is the most
//    coverage within "_OutlineSize" (texture units), in "_Outline", read
//    only inside the glyph's texture rectangle (the vertex colour), so that
//    neighbouring glyphs of the atlas never bleed in.
//  3 Lumen/DynamicFontShadow: the coverage "_OutlineSize" away, in
//    "_Outline", under the glyph.
const char* FRAGMENT = R"(
uniform sampler2D uMain;
uniform sampler2D uAlpha;
uniform int uSplitAlpha;
uniform int uMaskPass;
uniform int uPremultiply;
uniform vec4 uTint;
uniform vec4 uEdge;
uniform vec4 uEffectEdge;
uniform vec2 uEffectOffset;
uniform vec4 uEffectColor;
uniform int uEffect;
uniform vec4 uOutline;
uniform vec2 uOutlineSize;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

float band(float d, vec4 edge) {
  return smoothstep(0.0, 1.0, clamp((d - edge.x) / max(edge.y - edge.x, 1e-4), 0.0, 1.0));
}

float coverage(vec2 uv, vec4 rect) {
  // The rectangle went through 8-bit vertex colours: half a step of slack.
  vec4 r = rect + vec4(-0.5, -0.5, 0.5, 0.5) / 255.0;
  if (uv.x < r.x || uv.y < r.y || uv.x > r.z || uv.y > r.w) return 0.0;
  return texture(uMain, uv).a;
}

void main() {
  vec4 p;
#if KIND == 0
  vec4 c = texture(uMain, vUv);
  if (uSplitAlpha != 0) c.a = texture(uAlpha, vUv).r;
  c *= vColor * uTint;
  p = vec4(c.rgb * c.a, c.a);
#elif KIND == 1
  vec4 ink = vColor * uTint;
  float a = band(texture(uMain, vUv).a, uEdge);
  p = vec4(ink.rgb, 1.0) * a;
  if (uEffect != 0) {
    float e = band(texture(uMain, vUv + uEffectOffset).a, uEffectEdge);
    p += vec4(uEffectColor.rgb, 1.0) * e * (1.0 - p.a);
  }
  p *= ink.a;
#elif KIND == 2
  vec4 ink = uTint;
  float a = coverage(vUv, vColor);
  float o = a;
  for (int i = 0; i < 16; ++i) {
    float t = float(i) * 0.39269908;
    vec2 dir = vec2(cos(t), sin(t)) * uOutlineSize;
    o = max(o, max(coverage(vUv + dir, vColor), coverage(vUv + dir * 0.5, vColor)));
  }
  p = vec4(ink.rgb, 1.0) * a + vec4(uOutline.rgb, 1.0) * o * (1.0 - a);
  p *= ink.a;
#else
  vec4 ink = vColor * uTint;
  float a = texture(uMain, vUv).a;
  float s = texture(uMain, vUv - uOutlineSize).a;
  p = vec4(ink.rgb, 1.0) * a + vec4(uOutline.rgb, 1.0) * s * (1.0 - a);
  p *= ink.a;
#endif
  if (uMaskPass != 0 && p.a < 0.01) discard;
  fragColor = uPremultiply != 0 ? p : vec4(p.a > 0.0 ? p.rgb / p.a : vec3(0.0), p.a);
}
)";

// Compiles one stage from two strings that GL joins: a generated head and the shared body. Returns
// a shader the caller must delete; on failure it deletes the shader itself and throws with the
// driver's log.
std::uint32_t compile(GLenum kind, int programKind, const char* body) {
  // GLSL wants #version ahead of the other code, so the head has to be the first string. Its
  // closing newline keeps the #define apart from the body. For programKind 2 the second line reads
  // "#define KIND 2", which selects that branch of FRAGMENT.
  const std::string head = "#version 330 core\n#define KIND " + std::to_string(programKind) + "\n";
  const char* sources[2] = {head.c_str(), body};
  const GLuint s = gl.CreateShader(kind);
  // The null lengths argument tells GL that both strings end in a zero byte.
  gl.ShaderSource(s, 2, sources, nullptr);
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

// Maps the integer codes carried by a draw call to GL blend factors. A code outside 0..10 acts
// like 1, a plain GL_ONE.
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

// Maps a call's stencil comparison code. Everything outside 1..7 passes the test; applyState does
// not send 0 here, as it takes 0 to mean no stencil test.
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
// Blend factor codes of "SrcMode" (see blendFactor).
constexpr int BLEND_SRC_ALPHA = 5;
constexpr int BLEND_SRC_ALPHA_SATURATE = 9;
// kindOf compares these names exactly. The other sprite shaders need no constant, because it
// accepts them through isSupported.
constexpr std::string_view FONT_SDF = "Lumen/SDFFont";
constexpr std::string_view FONT_DYNAMIC = "Lumen/DynamicFont";
constexpr std::string_view FONT_DYNAMIC_OUTLINE = "Lumen/DynamicFontOutline";
constexpr std::string_view FONT_DYNAMIC_SHADOW = "Lumen/DynamicFontShadow";

}  // namespace

// On return the function table, the programs, the vertex layout and the white texture are ready,
// and _dxt5 tells whether the driver lists S3TC compression.
GlRenderer::GlRenderer() {
  loadFunctions();
  GLint extensions = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  for (GLint i = 0; i < extensions; ++i) {
    // A core profile gives extension names only one at a time by index; the single long string of
    // older GL is gone.
    const char* name = reinterpret_cast<const char*>(gl.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && std::strcmp(name, "GL_EXT_texture_compression_s3tc") == 0) _dxt5 = true;
  }

  // The index is at once the Kind value and the KIND number compiled into the shaders, so the
  // enum's order must match the #if branches of FRAGMENT.
  for (int k = 0; k < KIND_COUNT; ++k) _programs[k] = link(k);

  gl.GenVertexArrays(1, &_vao);
  // The vertex array must be bound before the lines below: it records the element buffer binding,
  // the enabled attributes and their pointers, and a core profile cannot draw without one.
  gl.BindVertexArray(_vao);
  gl.GenBuffers(1, &_vbo);
  gl.GenBuffers(1, &_ibo);
  gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  gl.EnableVertexAttribArray(0);
  gl.EnableVertexAttribArray(1);
  gl.EnableVertexAttribArray(2);
  // With a buffer bound, the last argument is a byte offset into it. A Vertex is five floats and
  // four bytes, so position starts at 0, the texture coordinates at 12, the colour at 20, and the
  // stride is 24. Each pointer also remembers the array buffer bound at this moment, which is why
  // _vbo is bound first.
  gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

  // Untextured materials sample one white texel.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps; without this line the one-level texture would be
  // incomplete and would not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Frees only what the constructor made. Textures uploaded by textureHandle are not touched here;
// deleteTexture releases those one by one.
GlRenderer::~GlRenderer() {
  if (_white) glDeleteTextures(1, &_white);
  if (_vbo) gl.DeleteBuffers(1, &_vbo);
  if (_ibo) gl.DeleteBuffers(1, &_ibo);
  if (_vao) gl.DeleteVertexArrays(1, &_vao);
  for (const Program& p : _programs) {
    if (p.id) gl.DeleteProgram(p.id);
  }
}

// Builds the program for one kind and collects its uniform locations. The returned Program is a
// plain record with no destructor, so the id belongs to whoever stores it, here _programs.
GlRenderer::Program GlRenderer::link(int kind) {
  const GLuint vs = compile(GL_VERTEX_SHADER, kind, VERTEX);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kind, FRAGMENT);
  Program p;
  p.id = gl.CreateProgram();
  gl.AttachShader(p.id, vs);
  gl.AttachShader(p.id, fs);
  gl.LinkProgram(p.id);
  // The shaders are still attached, so GL only marks them for deletion and frees them together
  // with the program.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
    gl.DeleteProgram(p.id);
    throw GlError(std::string("Shader program does not link: ") + log);
  }
  // Names a kind does not use give -1, which glUniform* ignores.
  auto at = [&](const char* name) { return gl.GetUniformLocation(p.id, name); };
  p.uProjection = at("uProjection");
  p.uTexScale = at("uTexScale");
  p.uTexOffset = at("uTexOffset");
  p.uPixelSnap = at("uPixelSnap");
  p.uTint = at("uTint");
  p.uMain = at("uMain");
  p.uAlpha = at("uAlpha");
  // Read only in the sprite branch, yet draw sets it for every kind; the -1 of the other programs
  // makes that harmless.
  p.uSplitAlpha = at("uSplitAlpha");
  p.uMaskPass = at("uMaskPass");
  p.uPremultiply = at("uPremultiply");
  p.uEdge = at("uEdge");
  p.uEffectEdge = at("uEffectEdge");
  p.uEffectOffset = at("uEffectOffset");
  p.uEffectColor = at("uEffectColor");
  p.uEffect = at("uEffect");
  p.uOutline = at("uOutline");
  p.uOutlineSize = at("uOutlineSize");
  return p;
}

// Looks the shader up by address in a small list and works out its kind only the first time. The
// answer -1 is remembered too, so a shader that draws nothing costs no further name comparisons.
int GlRenderer::kindOf(const Shader* shader) {
  if (!shader) return -1;
  for (const auto& [known, kind] : _kinds) {
    if (known == shader) return kind;
  }
  int kind = -1;
  // isSupported is asked first, so a shader that reports support is drawn as a sprite whatever its
  // name.
  if (shader->isSupported() || shader->name() == FONT_DYNAMIC) kind = KIND_SPRITE;
  else if (shader->name() == FONT_SDF) kind = KIND_SDF;
  else if (shader->name() == FONT_DYNAMIC_OUTLINE) kind = KIND_OUTLINE;
  else if (shader->name() == FONT_DYNAMIC_SHADOW) kind = KIND_SHADOW;
  _kinds.emplace_back(shader, kind);
  return kind;
}

// Deletes the GL texture only. The engine texture that held this handle is not told, and
// textureHandle would go on returning the old number for as long as it is stored there.
void GlRenderer::deleteTexture(std::uint32_t handle) {
  const GLuint h = handle;
  glDeleteTextures(1, &h);
}

// Returns the GL name for a texture, uploading it on first use and storing the name on the
// texture; a stored handle of 0 means not uploaded yet. A null texture gives the white texel. An
// upload binds the new texture to whichever unit is active, while the early returns bind nothing,
// so the caller selects the unit first and binds the result itself.
std::uint32_t GlRenderer::textureHandle(Texture* texture, std::uint64_t engineSerial) {
  if (!texture) return _white;
  if (texture->nativeHandle()) return texture->nativeHandle();
  GLuint h = 0;
  glGenTextures(1, &h);
  glBindTexture(GL_TEXTURE_2D, h);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture->format() == Texture::Format::DXT5) {
    // GL checks the byte count against the size in 4x4 blocks of 16 bytes: a 10x6 image takes 3x2
    // blocks, so 96 bytes.
    gl.CompressedTexImage2D(GL_TEXTURE_2D, 0, DXT5_FORMAT, texture->width(), texture->height(), 0,
                            static_cast<GLsizei>(texture->data().size()), texture->data().data());
  } else {
    // Reads width * height * 4 bytes, so the data must hold at least that many.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->data().data());
  }
  // Only level 0 is uploaded, so the filter must not ask for mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops linear filtering at an edge from blending in texels of the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  texture->setNativeHandle(h, engineSerial);
  return h;
}

// Sets blending, stencil, colour mask, mask flag and tint for one call. The program must already
// be in use, since glUniform writes to the current one. Each of the three branches sets both the
// stencil test and the colour mask, so nothing carries over from the call before.
void GlRenderer::applyState(const Program& p, const DrawCall& call) {
  const bool mask = call.writesStencil;
  gl.BlendFuncSeparate(blendFactor(call.srcBlend), blendFactor(call.dstBlend), blendFactor(call.srcBlend),
                       blendFactor(call.dstBlend));
  if (mask) {
    // The mask shader writes its id wherever its shape covers, and no colour.
    glEnable(GL_STENCIL_TEST);
    // The test passes everywhere and the depth test is off, so GL_REPLACE stores the reference for
    // each fragment that survives. Fragments with alpha under 0.01 are discarded by the shader and
    // leave the stencil as it was.
    glStencilFunc(GL_ALWAYS, call.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  } else if (call.stencilRef != 0 && call.stencilComp != 0) {
    glEnable(GL_STENCIL_TEST);
    // GL compares the reference with the stored value, in that order: code 4 with reference 1
    // passes where the stencil holds 1 or more. Since draw clears the stencil to 0, the mask has
    // to come earlier in the queue than what it clips.
    glStencilFunc(compareFunction(call.stencilComp), call.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  } else {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  gl.Uniform1i(p.uMaskPass, mask ? 1 : 0);
  // Factors that scale by the source alpha themselves take straight colour.
  const bool straight = call.srcBlend == BLEND_SRC_ALPHA || call.srcBlend == BLEND_SRC_ALPHA_SATURATE;
  // Both routes give the same blend. Red at alpha 0.5 with factors 1 and 10 leaves the shader as
  // (0.5, 0, 0, 0.5); with 5 and 10 it leaves as (1, 0, 0, 0.5) and the blend factor halves it.
  // Over white, either gives (1, 0.5, 0.5).
  gl.Uniform1i(p.uPremultiply, straight ? 0 : 1);
  // White leaves the product with the vertex colour unchanged.
  const engine::Color tint = call.tinted ? call.tint : engine::Color{1, 1, 1, 1};
  gl.Uniform4f(p.uTint, tint.r, tint.g, tint.b, tint.a);
}

namespace {

// A property of the call: the renderer's block (equal for every renderer of
// the call) before the material.
bool colorOf(const engine::MeshRenderer& r, const engine::Material& m, int id, engine::Color& out) {
  // The order matters: the material is asked only when the block has no such property.
  return r.propertyBlock().getColor(id, out) || m.findColor(id, out);
}

// Same order of lookup as colorOf, for a single number, returning the fallback when neither side
// has it.
float numberOf(const engine::MeshRenderer& r, const engine::Material& m, int id, float fallback) {
  float v = fallback;
  if (r.propertyBlock().getFloat(id, v) || m.findNumber(id, v)) return v;
  return fallback;
}

void uniformColor(int location, const engine::MeshRenderer& r, const engine::Material& m, int id,
                  const engine::Color& fallback) {
  // The result of colorOf is ignored, so the fallback holds only as long as a failed lookup leaves
  // c alone.
  engine::Color c = fallback;
  colorOf(r, m, id, c);
  gl.Uniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

// Runs for every kind, sprites included, because pixel snapping applies to all of them; the rest
// is skipped for sprites. Needs the program in use, like applyState.
void GlRenderer::applyFontProperties(const Program& p, int kind, const engine::MeshRenderer& r,
                                     const engine::Material& m) {
  // The statics resolve each property name once, on the first call, and later calls use the ids
  // alone.
  static const int pixelSnap = ShaderProperty::id("PixelSnap");
  static const int edge = ShaderProperty::id("_EdgeParams");
  static const int effectEdge = ShaderProperty::id("_EffectEdgeParams");
  static const int effectParams = ShaderProperty::id("_EffectParams");
  static const int effectColor = ShaderProperty::id("_EffectColor");
  static const int outline = ShaderProperty::id("_Outline");
  static const int outlineSize = ShaderProperty::id("_OutlineSize");
  // Written even when the property is absent, or a snapped call would leave snapping on for the
  // next call with the same program.
  gl.Uniform1i(p.uPixelSnap, numberOf(r, m, pixelSnap, 0) != 0 ? 1 : 0);
  // With the fallback band of 0.45 to 0.55, a distance of 0.5 gives half coverage, 0.45 or less
  // gives none and 0.55 or more gives full coverage.
  if (kind == KIND_SDF) {
    // Without parameters yet, a plain edge at the outline.
    uniformColor(p.uEdge, r, m, edge, {0.45f, 0.55f, 0.1f, 3});
    // Glow wins when both keywords are on, as the shader has room for one effect.
    const bool glow = m.isKeywordEnabled("GLOW");
    const bool shadow = !glow && m.isKeywordEnabled("DROP_SHADOW");
    gl.Uniform1i(p.uEffect, glow || shadow ? 1 : 0);
    uniformColor(p.uEffectEdge, r, m, effectEdge, {0.45f, 0.55f, 0.1f, 1});
    uniformColor(p.uEffectColor, r, m, effectColor, {0, 0, 0, 1});
    // A block keeps a shadow offset after its style became a glow.
    engine::Color offset{0, 0, 0, 0};
    if (shadow) colorOf(r, m, effectParams, offset);
    gl.Uniform2f(p.uEffectOffset, offset.r, offset.g);
  } else if (kind == KIND_OUTLINE || kind == KIND_SHADOW) {
    uniformColor(p.uOutline, r, m, outline, {0, 0, 0, 0});
    engine::Color size{0, 0, 0, 0};
    colorOf(r, m, outlineSize, size);
    // The outline program uses this as the radius of its ring of samples, the shadow program as
    // the offset it subtracts from the texture coordinate. Without the property it is zero and the
    // samples fall on the glyph itself.
    gl.Uniform2f(p.uOutlineSize, size.r, size.g);
  }
}

// Draws the calls in queue order, with no depth test, so later calls cover earlier ones. Each
// renderer in the queue must have a mesh filter with a mesh, since both are dereferenced
// unchecked.
void GlRenderer::draw(const engine::RenderQueue& queue, int width, int height, const engine::Color& clear,
                      std::uint64_t engineSerial) {
  // Reset before the size check, so a frame that is not drawn reports 0.
  _draws = 0;
  if (width <= 0 || height <= 0) return;  // a minimised window has nothing to draw on
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // glClear obeys the colour and stencil masks, so both are opened before it; a mask left closed
  // would keep old contents.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_BLEND);

  gl.BindVertexArray(_vao);
  gl.BindBuffer(GL_ARRAY_BUFFER, _vbo);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  // World x 0..width, y -height..0 onto the viewport.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Column by column, as GL_FALSE below says. x maps to 2x/w - 1 and y to 2y/h + 1: at 800x600, x
  // 400 lands on 0, y 0 on the top edge at 1 and y -600 on the bottom edge at -1.
  const float projection[16] = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
  // Uniforms belong to a program, so each one needs its own copy of the projection and the sampler
  // units.
  for (const Program& p : _programs) {
    gl.UseProgram(p.id);
    gl.UniformMatrix4fv(p.uProjection, 1, GL_FALSE, projection);
    gl.Uniform1i(p.uMain, 0);
    gl.Uniform1i(p.uAlpha, 1);
  }
  // The loop above left the last program in use; starting from its index spares a needless switch
  // and stays right only while that loop runs in index order.
  int current = KIND_COUNT - 1;

  const auto& renderers = queue.renderers();
  for (const DrawCall& call : queue.drawCalls()) {
    const int kind = kindOf(call.shader);
    if (kind < 0) continue;
    // clear keeps the capacity, so the two lists stop allocating once they have grown to the
    // largest call.
    _vertices.clear();
    _indices.clear();
    for (int k = 0; k < call.rendererCount; ++k) {
      const engine::MeshRenderer& r = *renderers[call.firstRenderer + k];
      const engine::Mesh& mesh = *r.meshFilter()->mesh();
      const engine::Matrix4x4& m = r.sceneObject().transform().localToWorldMatrix();
      // Indices in a mesh count from its own first vertex. After a first mesh of 4 vertices base
      // is 4, so index 2 of the second mesh becomes 6.
      const auto base = static_cast<std::uint32_t>(_vertices.size());
      const auto& vs = mesh.vertices();
      const auto& uvs = mesh.uvs();
      const auto& colors = mesh.colors();
      for (std::size_t i = 0; i < vs.size(); ++i) {
        const Vector3 p = m.multiplyPoint(vs[i]);
        // Meshes may carry fewer texture coordinates or colours than vertices; the missing ones
        // become a default Vector2 and opaque white.
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2{};
        const Color32 c = i < colors.size() ? colors[i] : Color32{255, 255, 255, 255};
        // z is flattened to 0, since order comes from the queue and depth could only push vertices
        // out of the clip range.
        _vertices.push_back(Vertex{p.x, p.y, 0, uv.x, uv.y, c.r, c.g, c.b, c.a});
      }
      for (int index : mesh.triangles()) _indices.push_back(base + static_cast<std::uint32_t>(index));
    }
    // Leaves before any GL state changes, and such a call is not counted in _draws.
    if (_indices.empty()) continue;

    const Program& program = _programs[kind];
    if (kind != current) {
      gl.UseProgram(program.id);
      current = kind;
    }
    const engine::Material& material = *call.material;
    // Unit 0 is selected before textureHandle runs, because an upload binds to the active unit.
    gl.ActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureHandle(const_cast<Texture*>(call.texture), engineSerial));
    const Vector2 scale = material.textureScaleById(ShaderProperty::mainTex());
    // A negative scale mirrors the axis within 0..1.
    gl.Uniform2f(program.uTexScale, scale.x, scale.y);
    // With a scale of -1 the offset is 1, so u 0.25 becomes 0.75.
    gl.Uniform2f(program.uTexOffset, scale.x < 0 ? 1.0f : 0.0f, scale.y < 0 ? 1.0f : 0.0f);
    Texture* alpha = material.textureById(ShaderProperty::alphaTex());
    // Without a live alpha texture the keyword alone is not enough, and the main texture's own
    // alpha is used.
    const bool split = alpha && !alpha->destroyed() && material.isKeywordEnabled("SPLIT_ALPHA");
    gl.Uniform1i(program.uSplitAlpha, split ? 1 : 0);
    if (split) {
      // Unit 1 is made active before the lookup, so that uploading the alpha texture does not
      // replace the main one on unit 0.
      gl.ActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, textureHandle(alpha, engineSerial));
      gl.ActiveTexture(GL_TEXTURE0);
    }
    applyState(program, call);
    applyFontProperties(program, kind, *renderers[call.firstRenderer], material);
    // Passing a fresh store each time lets the driver keep the previous one alive for draws still
    // in progress. These lines fill _vbo and _ibo, which were bound before the loop.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                  GL_STREAM_DRAW);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                  _indices.data(), GL_STREAM_DRAW);
    // The null pointer means offset 0 in the bound element buffer, not client memory.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_draws;
  }
  // The last call may have been a mask, which leaves the stencil test on and colour writes off for
  // whatever draws next.
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Reads the back buffer, so it has to run after draw and before the buffers are swapped. A size of
// zero or less yields an empty vector.
void GlRenderer::readPixels(int width, int height, std::vector<std::uint8_t>& out) const {
  out.clear();
  if (width <= 0 || height <= 0) return;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Widening to size_t before multiplying keeps large sizes from overflowing int.
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  out.resize(raw.size());
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first, so the rows are copied in reverse: at height 3, output row
    // 0 comes from raw row 2.
    std::memcpy(out.data() + row * static_cast<std::size_t>(y),
                raw.data() + row * static_cast<std::size_t>(height - 1 - y), row);
  }
}

}  // namespace host::gl
