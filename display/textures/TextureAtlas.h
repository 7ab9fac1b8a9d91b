#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/geom/Rectangle.h"

namespace lumen::textures {

class LumenTexture;
class SubTexture;

// Named regions of one texture, read from an atlas XML text ("SubTexture"
// elements at any depth: name, x, y, width, height, frameX, frameY,
// frameWidth, frameHeight, rotated).
class TextureAtlas {
 public:
  using TexturePtr = std::shared_ptr<LumenTexture>;

  // A null text starts the atlas empty.
  TextureAtlas(TexturePtr texture, const std::string* atlasXml = nullptr);
  TextureAtlas(TexturePtr texture, const std::string& atlasXml) : TextureAtlas(std::move(texture), &atlasXml) {}
  virtual ~TextureAtlas();

  virtual void dispose();
  virtual TexturePtr getTexture(const std::string& name) const;
  virtual const foundation::geom::Rectangle* getRegion(const std::string& name) const;

  // Adds one region per element. Malformed XML, a number that does not parse
  // or an element without "name" throws vantrel::misc::XMLParseError; the
  // regions added before the bad element stay.
  void parseAtlasXmlString(std::string_view xml);
  void addRegion(const std::string& name, const foundation::geom::Rectangle& region,
                 const foundation::geom::Rectangle* frame = nullptr, bool rotated = false);
  void removeRegion(const std::string& name);
  const foundation::geom::Rectangle* getFrame(const std::string& name) const;
  // Appends the names beginning with prefix, then sorts the whole list.
  std::vector<std::string>& getNames(std::string_view prefix, std::vector<std::string>& result);
  std::vector<std::string> getNames(std::string_view prefix = {});
  std::vector<TexturePtr>& getTextures(std::string_view prefix, std::vector<TexturePtr>& result);
  std::vector<TexturePtr> getTextures(std::string_view prefix = {});

  const TexturePtr& texture() const { return mAtlasTexture; }
  std::string name() const;
  std::size_t size() const { return mSubTextures.size(); }

 protected:
  TexturePtr mAtlasTexture;
  std::map<std::string, std::shared_ptr<SubTexture>, std::less<>> mSubTextures;
  std::vector<std::string> mSubTextureNames;
};

}  // namespace lumen::textures
