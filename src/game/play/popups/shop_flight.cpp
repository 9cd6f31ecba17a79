/*
 * Makes a copy of the shop's picture as a child of the button, then starts two tweens of the same
 * length that move it to the button's position and shrink it to nothing.
 */
#include "game/play/popups/shop_flight.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace Palvenor::Game::Popups {

Engine::GameObject& LaunchBoughtPack(Engine::GameObject& button, const Engine::Image* picture,
                                     const char* name, int sortingOrder, double seconds) {
  auto& world = button.GetWorld();
  auto& icon = world.CreateObject(name);
  auto& t = icon.GetTransform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0.5f, 0.5f});
  icon.SetParent(&button);
  auto& image = icon.AddComponent<Engine::Image>(picture ? picture->SpriteName() : std::string());
  image.color = Engine::Color{1, 1, 1, 1};
  image.raycastTarget = false;
  image.preserveAspect = true;
  image.SetNativeSize();
  // Set after the parenting, and in world terms, so the flight starts at the picture wherever the
  // button stands.
  if (picture) t.SetPosition(picture->GetTransform().Position());
  auto& canvas = icon.AddComponent<Engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = "UI";
  canvas.sortingOrder = sortingOrder;
  world.Tweens().MoveWorld(icon, button.GetTransform().Position(), seconds);
  world.Tweens().Scale(icon, {0, 0}, seconds);
  return icon;
}

}  // namespace Palvenor::Game::Popups
