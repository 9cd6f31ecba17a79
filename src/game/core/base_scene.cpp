#include "game/core/base_scene.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/popup.hpp"

namespace Palvenor::Core {
namespace {

// The backdrop starts as clear black and darkens as it fades in.
constexpr Engine::Color kBackdropColour{0, 0, 0, 0};
// Frame times are sums of small steps: a fade whose steps add up to 1 within this has ended.
constexpr double kFadeEpsilon = 1e-6;
// A frame longer than a steady one (the window reading a popup's pictures as it first draws
// them, a stall) moves a fade on by no more than a steady frame would. Otherwise one slow frame
// ends a fade-in before it has darkened anything, and the popup stands on a clear backdrop.
constexpr double kLongestFadeStep = 1.0 / 60;

// Sets the alpha from start to target in steps of frame time over time seconds, once a frame at
// its end. The last alpha set is the one of the last frame before the fade's time is reached.
Engine::Task<> Fade(Engine::Ref<Engine::Image> image, float start, float target, float time) {
  double t = 0;
  while (true) {
    if (auto* shown = image.TryGet()) {
      float share = static_cast<float>(std::clamp(t, 0.0, 1.0));
      shown->color = shown->color.WithAlpha(start + (target - start) * share);
    }
    co_await Engine::EndOfFrame();
    t += std::min(Engine::World::Current().DeltaTime(), kLongestFadeStep) / time;
    if (t >= 1 - kFadeEpsilon) break;
  }
}

}  // namespace

Engine::Task<> BaseScene::FadeIn(Engine::Ref<Engine::Image> image, float time) {
  float start = image ? image->color.a : 0;
  return Fade(std::move(image), start, kBackdropAlpha, time);
}

Engine::Task<> BaseScene::FadeOut(Engine::Ref<Engine::Image> image, float time) {
  float start = image ? image->color.a : 0;
  return Fade(std::move(image), start, 0, time);
}

bool BaseScene::IsCanvasActive() const {
  auto* own = canvas.TryGet();
  return own && own->IsActiveAndEnabled();
}

std::vector<std::string> BaseScene::PopupNames() const {
  std::vector<std::string> names;
  for (const auto& entry : openPopups_)
    if (entry.popup) names.push_back(entry.templateName);
  return names;
}

Engine::Task<Engine::Ref<Popup>> BaseScene::OpenPopupObject(std::string popupName,
                                                            PopupFinder find) {
  if (!GetWorld().HasTemplate(popupName))
    throw std::runtime_error(fmt::format("no popup template named \"{}\"", popupName));
  Engine::Ref<Engine::Image> panel = MakeBackdrop();
  openPopups_.push_back({.panel = panel, .templateName = popupName});
  co_await FadeIn(panel, kBackdropFadeInSeconds);

  Popup* popup = nullptr;
  try {
    popup = &PlacePopup(popupName, find);
  } catch (...) {
    // A backdrop without its popup would block the screen for good.
    DropEntry(*panel);
    GetWorld().Destroy(panel->GetGameObject());
    throw;
  }
  popup->parentScene = this;
  auto& backdropButton = panel->GetGameObject().AddComponent<Engine::Button>();
  backdropButton.onClick.AddPersistent(*popup, &Popup::OnBackgroundClick);
  for (auto& entry : openPopups_)
    if (entry.panel == panel.Get()) entry.popup = &popup->GetGameObject();
  co_return Engine::Ref<Popup>(popup);
}

Engine::Image& BaseScene::MakeBackdrop() {
  Engine::GameObject& panel = GetWorld().CreateObject(kBackdropName, &canvas->GetGameObject());
  auto& transform = panel.GetTransform();
  transform.MakeRect();
  transform.SetAnchors({0, 0}, {1, 1});
  transform.SetPivot({0.5f, 0.5f});
  transform.SetSizeDelta({0, 0});
  transform.SetAnchoredPosition({0, 0});
  panel.SetAsLastSibling();
  auto& image = panel.AddComponent<Engine::Image>();
  image.color = kBackdropColour;
  return image;
}

Popup& BaseScene::PlacePopup(const std::string& popupName, const PopupFinder& find) {
  Engine::GameObject& parent = canvas->GetGameObject();
  Engine::GameObject& copy = GetWorld().Instantiate(popupName, &parent);
  Popup* popup = find(copy);
  if (!popup) {
    GetWorld().Destroy(copy);
    throw std::runtime_error(
        fmt::format("the template \"{}\" holds no popup of the kind opened", popupName));
  }
  Engine::GameObject& object = popup->GetGameObject();
  if (&object != &copy) {
    object.SetParent(&parent);
    GetWorld().Destroy(copy);
  }
  object.SetAsLastSibling();
  // The popup comes as its backdrop's fade ends, at the end of a frame whose animations have
  // run: its opening is posed now, so that the frame drawn next shows it clear, as its opening
  // begins, and not as it was built, with controls its first-frame step would hide. In the
  // window that frame also reads the popup's pictures, and lasts long enough to be seen.
  if (auto* motion = object.GetComponent<Engine::Animator>())
    motion->Play(motion->CurrentStateName());
  return *popup;
}

void BaseScene::DropEntry(const Engine::Image& panel) {
  std::erase_if(openPopups_, [&](const OpenPopup& entry) { return entry.panel == &panel; });
}

Engine::Task<> BaseScene::ClosePopup(Popup& popup) {
  auto it = std::find_if(openPopups_.begin(), openPopups_.end(), [&](const OpenPopup& entry) {
    return entry.popup == &popup.GetGameObject();
  });
  if (it == openPopups_.end()) co_return;
  Engine::Ref<Engine::Image> panel = it->panel;
  openPopups_.erase(it);
  if (!panel) co_return;
  co_await FadeOut(panel, kBackdropFadeOutSeconds);
  if (auto* gone = panel.TryGet()) Engine::World::Current().Destroy(gone->GetGameObject());
}

}  // namespace Palvenor::Core
