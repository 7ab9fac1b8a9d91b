/*
 * Declares a container around one inner button, holding the loader, the texture and the button
 * until dispose lets them go. With an address the button appears only once the load has succeeded,
 * so callers must expect none before that.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "display/display/DisplayObjectContainer.h"

namespace lumen::display {
class Button;
}
namespace lumen::events {
class Event;
}
namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::ui {

class ImageLoader;

// A button whose up state is a texture it is given or a picture loaded by
// address.
class ButtonByURL : public lumen::display::DisplayObjectContainer {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;

  ButtonByURL(const std::string& url, bool securityHack = false);
  ButtonByURL(TexturePtr texture, bool securityHack = false);
  ~ButtonByURL() override;

  void dispose() override;

  virtual void onImageLoadCompleted(bool loaded);
  virtual void createButton();
  virtual void onClick(lumen::events::Event* event);

  // May be left empty; dispose clears it.
  std::function<void()> onClickCallback;

  const std::string& url() const { return _url; }
  // Still owned by this object; null before the texture arrives and after dispose.
  lumen::display::Button* button() const { return _button.get(); }
  // Stored only.
  bool securityHack() const { return _securityHack; }
  const TexturePtr& texture() const { return _texture; }

 private:
  std::string _url;
  bool _securityHack;
  TexturePtr _texture;
  std::shared_ptr<lumen::display::Button> _button;
  // Set by the address constructor alone; dispose goes by it to tell who frees the texture.
  std::shared_ptr<ImageLoader> _imgLoader;
};

}  // namespace vantrel::ui
