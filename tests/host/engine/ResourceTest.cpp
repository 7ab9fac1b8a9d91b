/*
 * Checks meshes, materials, textures, the XML classes and the heap figures by calling them
 * directly; no frame is stepped. Bad input is reported in two ways: wrong indices, wrong pixel
 * counts and malformed XML throw, while image bytes that cannot be used give a null texture. The
 * texture tests create an engine first, which also decides whether DXT5 is supported; the mesh and
 * material tests run without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors/ArgumentError.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Heap.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/Png.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"
#include "host/engine/XmlDocument.h"
#include "host/engine/XmlReader.h"
#include "host/headless/HeadlessEngine.h"

using namespace host::engine;
using host::headless::HeadlessEngine;

TEST(Mesh, TrianglesMustNameExistingVerticesAndBoundsFollowTheVertices) {
  auto mesh = Mesh::create();
  const Vector3 v[] = {{-1, 2, 0}, {3, -4, 1}, {0, 0, 0}};
  mesh->setVertices(v);
  EXPECT_EQ(mesh->bounds().min, (Vector3{-1, -4, 0}));
  EXPECT_EQ(mesh->bounds().max, (Vector3{3, 2, 1}));
  const int bad[] = {0, 1, 3};
  // Index 3 is past the last vertex, 2. The refused call leaves the mesh without triangles, so it
  // is still not drawable.
  EXPECT_THROW(mesh->setTriangles(bad), foundation::errors::ArgumentError);
  EXPECT_FALSE(mesh->drawable());
  const int good[] = {0, 1, 2};
  mesh->setTriangles(good);
  EXPECT_TRUE(mesh->drawable());
  mesh->setVertices(std::span<const Vector3>(v, 2));  // now index 2 names nothing
  EXPECT_FALSE(mesh->drawable());
  mesh->clear();
  EXPECT_EQ(mesh->vertexCount(), 0u);
  EXPECT_EQ(mesh->bounds().size(), (Vector3{0, 0, 0}));
}

TEST(Material, PropertiesKeywordsAndCopiesAreIndependent) {
  auto m = Material::create(Shader::find(Shader::SPRITE));
  EXPECT_EQ(Shader::find("Lumen/Sprite"), m->shader());
  m->setInt("_MaskId", 7);
  m->setFloat("PixelSnap", 1.5f);
  m->setColor("_Color", Color{1, 0, 0, 1});
  m->setTextureScale("_MainTex", {1, -1});
  m->enableKeyword("SPLIT_ALPHA");
  m->enableKeyword("SPLIT_ALPHA");
  EXPECT_EQ(m->getInt("_MaskId"), 7);
  // Numbers convert between kinds on reading: int 7 reads as 7.0, and float 1.5 reads as 1 with
  // the fraction cut off. An absent name gives the caller's default, here -3.
  EXPECT_FLOAT_EQ(m->getFloat("_MaskId"), 7);
  EXPECT_EQ(m->getInt("PixelSnap"), 1);
  EXPECT_EQ(m->getInt("Missing", -3), -3);
  EXPECT_EQ(m->getTextureScale("_MainTex"), (Vector2{1, -1}));
  EXPECT_EQ(m->getTextureScale("_AlphaTex"), (Vector2{1, 1}));
  EXPECT_EQ(m->keywords().size(), 1u);

  auto c = m->copy();
  // The copy starts with the original's values, as the colour shows, and goes its own way from
  // here: three changes to c, and m is checked for each.
  c->setInt("_MaskId", 8);
  c->disableKeyword("SPLIT_ALPHA");
  c->setShader(Shader::find(Shader::BACKGROUND));
  EXPECT_EQ(m->getInt("_MaskId"), 7);
  EXPECT_TRUE(m->isKeywordEnabled("SPLIT_ALPHA"));
  EXPECT_EQ(m->shader()->name(), "Lumen/Sprite");
  EXPECT_EQ(c->getColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(c->destroyed());
}

TEST(Texture, PixelsPngAndDxt5) {
  HeadlessEngine engine;
  // 1 x 2: top row red, bottom row blue.
  Png::Image img{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
  const std::vector<std::uint8_t> png = Png::encode(img);
  ASSERT_FALSE(png.empty());
  auto decoded = Png::decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, img.rgba);
  auto tex = Texture::fromPng(png);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 1);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(tex->data()[2], 255);  // bottom row first: blue
  EXPECT_TRUE(tex->name().empty());

  std::vector<std::uint8_t> broken = png;
  // Half a PNG and bytes that are no PNG give null. A pixel array of the wrong length, 3 bytes
  // where 2 x 2 x 4 = 16 are needed, throws instead.
  broken.resize(broken.size() / 2);
  EXPECT_EQ(Texture::fromPng(broken), nullptr);
  const std::uint8_t junk[] = {1, 2, 3};
  EXPECT_EQ(Texture::fromPng(junk), nullptr);
  EXPECT_THROW(Texture::fromPixels(2, 2, junk), foundation::errors::ArgumentError);

  // DXT5 packs 4 x 4 pixels into 16 bytes, so 8 x 4 takes 2 x 16 = 32 of the 37 bytes and the rest
  // is dropped. 8 x 8 would take 64, more than there is.
  std::vector<std::uint8_t> blocks(2 * 1 * 16 + 5);  // 8 x 4 pixels, plus trailing bytes
  auto dxt = Texture::fromDxt5(8, 4, blocks);
  ASSERT_TRUE(dxt);
  EXPECT_EQ(dxt->format(), Texture::Format::DXT5);
  EXPECT_EQ(dxt->data().size(), 32u);
  EXPECT_EQ(Texture::fromDxt5(8, 8, blocks), nullptr);  // too short
  // Destroying empties the pixel data, but the handle can still be asked.
  tex->destroy();
  EXPECT_TRUE(tex->destroyed());
  EXPECT_TRUE(tex->data().empty());
}

TEST(Texture, Dxt5NeedsBackEndSupport) {
  HeadlessEngine engine(HeadlessEngine::Options{100, 100, 96, false});
  EXPECT_FALSE(Texture::supportsDxt5());
  // Exactly one block, the right length for 4 x 4, so the null comes from the missing support and
  // not from the size.
  std::vector<std::uint8_t> blocks(16);
  EXPECT_EQ(Texture::fromDxt5(4, 4, blocks), nullptr);
}

TEST(XmlReader, StreamsElementsAndAttributesInDocumentOrder) {
  XmlReader r(R"(<?xml version="1.0"?>
<!-- atlas -->
<TextureAtlas imagePath="a.png">
  <SubTexture name="a" x="2"/>
  text
  <g><p:SubTexture name="b"/></g>
</TextureAtlas>)");
  std::vector<std::string> seen;
  while (r.read()) {
    // Each line is name@depth plus the attributes. The declaration, comment, text and end tags
    // yield no line, the p: prefix is dropped, and the second SubTexture sits at depth 2 under g.
    std::string line = std::string(r.localName()) + "@" + std::to_string(r.depth());
    while (r.moveToNextAttribute()) line += " " + std::string(r.attributeName()) + "=" + std::string(r.attributeValue());
    seen.push_back(line);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"TextureAtlas@0 imagePath=a.png", "SubTexture@1 name=a x=2", "g@1",
                                            "SubTexture@2 name=b"}));
  EXPECT_FALSE(r.read());
}

TEST(XmlReader, MalformedTextThrowsTheParseError) {
  const char* cases[] = {"<a><b></a>", "<a x=1/>", "", "<a", "text only"};
  for (const char* text : cases) {
    // Construction alone has to throw, before any call to read.
    EXPECT_THROW(XmlReader r(text), vantrel::misc::XMLParseError) << text;
  }
  XmlReader r("<a x='1'/>");
  ASSERT_TRUE(r.read());
  EXPECT_STREQ(r.getAttribute("x"), "1");
  EXPECT_EQ(r.getAttribute("y"), nullptr);
  r.close();
  EXPECT_FALSE(r.read());
}

TEST(XmlDocument, LooksUpElementsByTagName) {
  XmlDocument doc(R"(<font><info face="x"/><chars count="2"><char id="65"/><char id="66"/></chars><kernings/></font>)");
  EXPECT_EQ(doc.documentElement().name(), "font");
  auto chars = doc.getElementsByTagName("char");
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_STREQ(chars[1].getAttribute("id"), "66");
  // The root counts too: font, info, chars, two char and kernings make 6. children() lists direct
  // children only, hence 3 for the root.
  EXPECT_EQ(doc.getElementsByTagName("*").size(), 6u);
  auto info = doc.getElementsByTagName("info");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_TRUE(info[0].hasAttribute("face"));
  EXPECT_EQ(doc.getElementsByTagName("chars")[0].getElementsByTagName("char").size(), 2u);
  EXPECT_EQ(doc.documentElement().children().size(), 3u);
  EXPECT_TRUE(doc.getElementsByTagName("missing").empty());
  EXPECT_THROW(XmlDocument("<a>"), vantrel::misc::XMLParseError);
}

TEST(Heap, UsedSizeIsReportedAndTheManagedHeapIsZero) {
  EXPECT_GE(Heap::usedSize(), 0);
  EXPECT_EQ(Heap::managedUsedSize(), 0);
  EXPECT_EQ(Heap::managedHeapSize(), 0);
}
