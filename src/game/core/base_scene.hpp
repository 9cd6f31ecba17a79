#pragma once
// The base of every screen's controller: it owns the screen's canvas and opens popups on it by
// template name, each above a backdrop of its own that darkens the screen and catches every tap
// until that popup closes. The open popups are kept bottom first. Opening a popup of a kind needs
// that kind's header, which brings in Popup.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace Palvenor::Core {

class Popup;

class BaseScene : public Engine::Component {
 public:
  // The backdrop's darkness when faded in: 220 of 256.
  static constexpr float kBackdropAlpha = 0.859375f;
  static constexpr float kBackdropFadeInSeconds = 0.1f;
  static constexpr float kBackdropFadeOutSeconds = 0.2f;
  static constexpr const char* kBackdropName = "Panel";
  // A screen whose popups have a canvas of their own, over its other canvases, gives it this
  // order on the UI layer: the level-play screen's lies above its HUD's, at 0, and above all a
  // tutorial lifts over its veil there.
  static constexpr int kPopupCanvasOrder = 60;

  // One open popup and its backdrop; the popup is empty while its backdrop fades in.
  struct OpenPopup {
    Engine::Ref<Engine::GameObject> popup;
    Engine::Ref<Engine::Image> panel;
    std::string templateName;
  };

  Engine::Ref<Engine::Canvas> canvas;

  // Opens the popup whose template is popupName ("Popups/AlertPopup") and completes with its
  // component once it is on screen, 0.1 s later; its creation hook has run by then. The backdrop
  // always darkens, whatever darkenBackground says. A missing template is an error.
  template <class T>
  Engine::Task<Engine::Ref<T>> OpenPopupAsync(std::string popupName, bool darkenBackground = true);
  // Takes the popup's own entry and backdrop away: the backdrop fades out and goes.
  Engine::Task<> ClosePopup(Popup& popup);
  // Fade an image's alpha to the backdrop's darkness or to 0, keeping its colour.
  static Engine::Task<> FadeIn(Engine::Ref<Engine::Image> image, float time);
  static Engine::Task<> FadeOut(Engine::Ref<Engine::Image> image, float time);
  bool IsCanvasActive() const;
  // Where a widget that holds no scene of its own opens its popups: the first scene whose canvas
  // is active, or the first such scene of kind Preferred when there is one. None when no screen
  // shows.
  template <class Preferred = BaseScene>
  static BaseScene* FirstWithActiveCanvas(Engine::World& world);

  // The open popups, bottom first, those still fading in included.
  const std::vector<OpenPopup>& OpenPopups() const { return openPopups_; }
  // The template names of the popups on screen, bottom first.
  std::vector<std::string> PopupNames() const;

 private:
  using PopupFinder = std::function<Popup*(Engine::GameObject& copy)>;
  Engine::Task<Engine::Ref<Popup>> OpenPopupObject(std::string popupName, PopupFinder find);
  Engine::Image& MakeBackdrop();
  Popup& PlacePopup(const std::string& popupName, const PopupFinder& find);
  void DropEntry(const Engine::Image& panel);

  std::vector<OpenPopup> openPopups_;
};

template <class T>
Engine::Task<Engine::Ref<T>> BaseScene::OpenPopupAsync(std::string popupName, bool) {
  static_assert(std::is_base_of_v<Popup, T>, "a popup's component derives from Popup");
  Engine::Ref<Popup> popup = co_await OpenPopupObject(
      std::move(popupName),
      [](Engine::GameObject& copy) -> Popup* { return copy.GetComponentInChildren<T>(true); });
  co_return Engine::Ref<T>(static_cast<T*>(popup.Get()));
}

template <class Preferred>
BaseScene* BaseScene::FirstWithActiveCanvas(Engine::World& world) {
  BaseScene* first = nullptr;
  for (auto* scene : world.FindObjectsOfType<BaseScene>()) {
    if (!scene->IsCanvasActive()) continue;
    if (dynamic_cast<Preferred*>(scene)) return scene;
    if (!first) first = scene;
  }
  return first;
}

}  // namespace Palvenor::Core
