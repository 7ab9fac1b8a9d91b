/*
 * Checks how template JSON becomes a tree of layers and how two such trees are compared. Parsing
 * derives name, type, alignment and path from the instance name, and turns text formats and
 * filters into typed values. The paths then decide, in the difference of two templates, which
 * layers are removed, created or updated. A template that breaks the format must fail with its own
 * message and leave no layers behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiFixture.h"
#include "vantrel/ui/constructor/TemplateDifferense.h"
#include "vantrel/ui/constructor/TemplateLayer.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"

using vantrel::ui::constructor::TemplateData;
using vantrel::ui::constructor::TemplateDifferense;
using vantrel::ui::constructor::TemplateLayer;

namespace {

struct TemplateFormatTest : uitest::UiTest {};

TEST_F(TemplateFormatTest, RootSizesDefaultToTheCanvas) {
  auto both = parsed(R"({"width":800,"height":600,"layers":[]})");
  EXPECT_EQ(both->mobileCanvasWidth, 800);
  EXPECT_EQ(both->mobileCanvasHeight, 600);
  // The mobile sizes take over only for the mobile canvas: canvasHeight stays 600 beside a mobile
  // height of 768.
  auto mobile = parsed(R"({"width":800,"height":600,"mobileWidth":1024,"mobileHeight":768,"layers":[]})");
  EXPECT_EQ(mobile->mobileCanvasWidth, 1024);
  EXPECT_EQ(mobile->canvasHeight, 600);
  auto none = parsed(R"({"layers":[]})");
  // One sum covers all four sizes, which read as 0 when the template gives none.
  EXPECT_EQ(none->canvasWidth + none->canvasHeight + none->mobileCanvasWidth + none->mobileCanvasHeight, 0);
}

TEST_F(TemplateFormatTest, NamesCarryAlignmentTypeAndPath) {
  struct Case {
    const char* layer;
    const char* name;
    const char* type;
    const char* hAlign;
    const char* vAlign;
  };
  // The suffix gives the vertical letter first and the horizontal second, so "_BC" is bottom and
  // center, "_CR" is center and right. Only the last suffix is read and cut off: "a_CC_b_TL" keeps
  // its inner "_CC". The start of the name can set the type, even over a given "sprite", and
  // "animationButton" is an animation because only its beginning counts.
  const Case cases[] = {
      {R"({"type":"sprite","instanceName":"ButtonPlay_BC"})", "ButtonPlay", "button", "center", "bottom"},
      {R"({"type":"sprite","instanceName":"a_CC_b_TL"})", "a_CC_b", "sprite", "left", "top"},
      {R"({"type":"sprite","instanceName":"Panel_CR"})", "Panel", "sprite", "right", "center"},
      {R"({"instanceName":"ButtonExit"})", "ButtonExit", "button", "left", "top"},
      {R"({"type":"sprite","instanceName":"checkboxSound"})", "checkboxSound", "checkbox", "left", "top"},
      {R"({"type":"sprite","instanceName":"animationButton"})", "animationButton", "animation", "left", "top"},
  };
  for (const Case& c : cases) {
    auto t = parsed(std::string(R"({"layers":[)") + c.layer + "]}");
    const TemplateLayer& layer = *t->layers.at(0);
    EXPECT_EQ(layer.instanceName, c.name) << c.layer;
    EXPECT_EQ(layer.path, std::optional<std::string>(c.name)) << c.layer;
    EXPECT_EQ(layer.type, c.type) << c.layer;
    EXPECT_EQ(layer.hAlign, c.hAlign) << c.layer;
    EXPECT_EQ(layer.vAlign, c.vAlign) << c.layer;
  }
}

TEST_F(TemplateFormatTest, TextFormatsReadColoursFiltersAndTheVerticalSuffix) {
  // The first layer gives its numbers partly as text: "0xff8800" is read as hexadecimal, "255" and
  // "2" as decimal.
  auto t = parsed(R"({"layers":[
    {"type":"text","instanceName":"tfTitle_VB","vertAlign":"top","fontFace":"Demo","fontSize":14,
     "fontColor":"0xff8800","lineSpacing":3,"align":"center",
     "filters":[{"type":"dropShadow","color":"255","blurX":"2","strength":3,"angle":0,"distance":4}]},
    {"type":"text","instanceName":"tfPlain","fontColor":"none","filters":[{"type":"bevel"}]}]})");
  const TemplateLayer& title = *t->layers[0];
  EXPECT_EQ(title.instanceName, "tfTitle");
  // "_VB" is no layer alignment: it is cut from the name like one, but the layer keeps its
  // defaults left and top.
  EXPECT_EQ(title.hAlign, "left");
  EXPECT_EQ(title.vAlign, "top");
  const auto& format = *title.textFormat;
  // The suffix wins over the "vertAlign":"top" written in the same layer.
  EXPECT_EQ(format.vertAlign, "bottom");
  EXPECT_EQ(format.fontColor, 0xff8800u);
  EXPECT_EQ(format.lineSpacing, 3);
  // The name is that of the registered font that was chosen, not the face "Demo" from the
  // template.
  EXPECT_EQ(format.fontName, lumen::text::BitmapFont::MINI);
  ASSERT_TRUE(format.style.has_value());
  EXPECT_EQ(format.style->type, "dropShadow");
  EXPECT_EQ(format.style->color, 255u);
  EXPECT_FLOAT_EQ(format.style->blur, 2);
  // The shadow's offset comes from angle and distance: 4 * cos 0 = 4 across and 4 * sin 0 = 0
  // down.
  EXPECT_FLOAT_EQ(format.style->x, 4);
  EXPECT_NEAR(format.style->y, 0, 1e-6);
  const auto& plain = *t->layers[1]->textFormat;
  // "none" is not an error but reads as colour 0, and a filter of type "bevel" is passed over,
  // leaving the text without a style.
  EXPECT_EQ(plain.fontColor, 0u);
  EXPECT_EQ(plain.vertAlign, "center");
  EXPECT_FALSE(plain.style.has_value());
}

TEST_F(TemplateFormatTest, PathsStopAtNamelessLayersAndIgnoredChildrenAreDropped) {
  auto t = parsed(R"({"layers":[
    {"type":"sprite","instanceName":"PopupCanvas","layers":[
      {"type":"sprite","instanceName":"ButtonExit","layers":[{"type":"text","instanceName":"tfLabel"}]},
      {"type":"image","instanceName":"_ignore"},
      {"type":"sprite","layers":[{"type":"image","instanceName":"icon"}]}]},
    {"type":"shape","instanceName":""}]})");
  const TemplateLayer& canvas = *t->layers[0];
  // Three children are written but "_ignore" is dropped, so the nameless sprite moves up to index
  // 1.
  ASSERT_EQ(canvas.layers->size(), 2u);
  const TemplateLayer& exit = *(*canvas.layers)[0];
  EXPECT_EQ((*exit.layers)[0]->path, std::optional<std::string>("PopupCanvas.ButtonExit.tfLabel"));
  const TemplateLayer& nameless = *(*canvas.layers)[1];
  EXPECT_FALSE(nameless.path.has_value());
  EXPECT_EQ((*nameless.layers)[0]->instanceName, "icon");
  // The icon has a name of its own but no path, because its parent has none to extend. Such a
  // layer cannot be addressed by path.
  EXPECT_FALSE((*nameless.layers)[0]->path.has_value());
  EXPECT_EQ(t->layers[1]->path, std::optional<std::string>(""));
}

TEST_F(TemplateFormatTest, ImagesAnimationsAndStoredValues) {
  auto t = parsed(R"({"layers":[
    {"type":"image","instanceName":"back","textureName":"panel","scalingGridRect":{"x":4,"y":5,"width":6,"height":7},
     "visible":false,"customParams":{"k":1},"tweenParams":{"open":[{"duration":0.2,"alpha":1}]}},
    {"type":"sprite","instanceName":"animationStar__big_CC"},
    {"type":"sprite","instanceName":"animation_bossIdle"},
    {"type":"sprite","instanceName":"animationCoinFly"}]})");
  const TemplateLayer& back = *t->layers[0];
  // There is no separate switch in the template: giving a scalingGridRect is what turns the
  // nine-part scaling on.
  EXPECT_TRUE(back.scaling9Grid);
  EXPECT_EQ(back.scalingGridRect.width, 6);
  EXPECT_TRUE(back.toggleVisiblity);
  EXPECT_FALSE(back.visible);
  EXPECT_TRUE(back.customParams.has_value());
  EXPECT_TRUE(back.tweenParams["open"].isArray());
  // The word "animation", one underscore right after it and the alignment suffix are cut off.
  // Underscores further inside stay, so "animationStar__big_CC" gives "Star__big" and
  // "animation_bossIdle" gives "bossIdle".
  EXPECT_EQ(t->layers[1]->animationName, "Star__big");
  EXPECT_EQ(t->layers[1]->hAlign, "center");
  EXPECT_EQ(t->layers[2]->animationName, "bossIdle");
  EXPECT_EQ(t->layers[3]->animationName, "CoinFly");
}

TEST_F(TemplateFormatTest, BadTemplatesFailTheParseWithTheirMessage) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Builds 60 sprites, one inside the other, well over the limit of 48. The brackets are balanced,
  // so the depth is the only thing wrong with the text.
  std::string deep = R"({"layers":[)";
  for (int i = 0; i < 60; ++i) deep += R"({"type":"sprite","layers":[)";
  for (int i = 0; i < 60; ++i) deep += "]}";
  deep += "]}";
  // The last row points into `deep`, which must stay alive and unchanged while the table is used.
  // "PopupCanvas" without a type fails where "ButtonExit" above did not, since its name implies no
  // type.
  const Case cases[] = {
      {R"({"layers":[{"type":"circle"}]})", "Bad template layer type: circle"},
      {R"({"layers":[{"instanceName":"PopupCanvas"}]})", "Bad template layer type: "},
      {R"({"width":800})", "Template inline.json has no \"layers\""},
      {R"({"layers":{}})", "Template inline.json has no \"layers\""},
      {R"([1,2])", "Template inline.json is not a JSON object"},
      {R"({"layers":[{"type":"sprite","x":"12"}]})", "Template value of wrong kind: x"},
      {R"({"layers":[{"type":"sprite","instanceName":7}]})", "Template value of wrong kind: instanceName"},
      {R"({"layers":[{"type":"sprite","layers":{"a":1}}]})", "Template value of wrong kind: layers"},
      {R"({"layers":[3]})", "Template value of wrong kind: layers"},
      {R"({"layers":[{"type":"text","filters":"glow"}]})", "Template value of wrong kind: filters"},
      {deep.c_str(), "Template layers nested too deep (over 48)"},
  };
  for (const Case& c : cases) {
    // The object is made here instead of through parsed(), so that it can still be examined after
    // the parse has thrown: it must not count as initialized nor keep half of its layers.
    TemplateData t(uitest::LIB, "inline.json");
    EXPECT_EQ(testsupport::errorText([&] { t.initilizeFromJson(c.json); }), c.message) << c.json;
    EXPECT_FALSE(t.initilized());
    EXPECT_TRUE(t.layers.empty());
  }
  // A null where a number belongs reads as 0.
  EXPECT_EQ(parsed(R"({"layers":[{"type":"sprite","x":null,"scaleX":null}]})")->layers[0]->scaleX, 0);
}

// Copies the paths into an ordered set, so the comparison depends on which paths are there and not
// on the order they were found in.
std::set<std::string> asSet(const vantrel::ui::constructor::TemplatePathSet& paths) {
  return {paths.paths().begin(), paths.paths().end()};
}

TEST_F(TemplateFormatTest, DifferenceOfTwoTemplates) {
  // The image with only a textureName has no path, so it appears in none of the expected sets
  // below.
  const char* const a = R"({"layers":[
    {"type":"sprite","instanceName":"Canvas","layers":[{"type":"text","instanceName":"tfTitle"},
                                                        {"type":"image","instanceName":"icon"}]},
    {"type":"image","textureName":"x"},
    {"type":"button","instanceName":"ButtonOk"}]})";
  const char* const b = R"({"layers":[
    {"type":"sprite","instanceName":"Canvas","layers":[{"type":"text","instanceName":"tfTitle"},
                                                        {"type":"image","instanceName":"badge"}]},
    {"type":"sprite","instanceName":"Extra","layers":[{"type":"image","instanceName":"star"}]}]})";
  const char* const moved = R"({"layers":[{"type":"sprite","instanceName":"Other","layers":[
    {"type":"text","instanceName":"tfTitle"}]}]})";
  struct Case {
    const char* from;  // null: nothing built yet
    const char* to;
    std::set<std::string> remove, create, update;
  };
  // From a to b, "Canvas" and its title exist in both and are updated, the icon and "ButtonOk" go,
  // and the badge and "Extra" with its star are new. Comparing a with itself updates all named
  // layers and creates nothing.
  const Case cases[] = {
      {nullptr, a, {}, {"Canvas", "Canvas.tfTitle", "Canvas.icon", "ButtonOk"}, {}},
      {a, a, {}, {}, {"Canvas", "Canvas.tfTitle", "Canvas.icon", "ButtonOk"}},
      {a, b, {"Canvas.icon", "ButtonOk"}, {"Canvas.badge", "Extra", "Extra.star"}, {"Canvas", "Canvas.tfTitle"}},
      // A container that disappears takes its named descendants with it;
      // a same name under another parent is another path.
      {a, moved, {"Canvas", "Canvas.tfTitle", "Canvas.icon", "ButtonOk"}, {"Other", "Other.tfTitle"}, {}},
  };
  for (const Case& c : cases) {
    auto to = parsed(c.to);
    auto from = c.from ? parsed(c.from) : nullptr;
    TemplateDifferense d;
    // Called on the template to be reached, with the one already built as the argument. Swapping
    // the two would exchange removals and creations.
    to->difference(d, from.get());
    EXPECT_EQ(asSet(d.layersToRemove), c.remove) << (c.from ? c.from : "null") << " -> " << c.to;
    EXPECT_EQ(asSet(d.layersToCreate), c.create) << c.to;
    EXPECT_EQ(asSet(d.layersToUpdate), c.update) << c.to;
    // After reset() all three sets must be empty, so that one object can serve a further
    // comparison without old paths in it.
    d.reset();
    EXPECT_TRUE(d.layersToRemove.empty() && d.layersToCreate.empty() && d.layersToUpdate.empty());
  }
}

}  // namespace
