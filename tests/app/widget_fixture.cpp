/*
 * Builds a small scene from the widget kit and answers its button. BuildScene goes from the camera
 * to the canvas, then to the screen object, whose FixtureScreen and AudioSource must be there
 * before the dialog's button is of use. A press runs OnPlayPressed, which raises the count,
 * rewrites the status line and plays a sound from the same object. The sparkles and the star run
 * by themselves, on a looping emitter and endless tweens.
 */
#include "widget_fixture.hpp"

#include <fmt/format.h>

#include "engine/audio/audio_source.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/skin/skin.hpp"

namespace Palvenor::Testing {

using namespace Engine;
namespace skin = Game::skin;

// The count goes up before the text is written, so the first press shows 1. The label and the
// audio source are both optional here: without them the press is still counted.
void FixtureScreen::OnPlayPressed() {
  ++presses;
  if (auto* label = status.TryGet()) label->SetText(fmt::format("Нажато: {}", presses));
  if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot("Button");
}

namespace {

// Twelve buttons of 110, eleven gaps of 16 and 20 of padding at each end come to 1536 against a
// viewport of 420, so the list has something to scroll.
void AddScrollList(GameObject& parent) {
  auto& viewport = skin::Node(parent, "List", {700, 420});
  skin::Inset(viewport);
  viewport.AddComponent<RectMask>();
  // The height starts at 0 because the ContentSizeFitter below takes it from the column's
  // preferred size.
  auto& content = skin::Node(viewport, "Content", {700, 0});
  // Anchors and pivot share the top centre, so the content grows downwards from the viewport's top
  // edge as its height changes.
  content.GetTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  content.GetTransform().SetPivot({0.5f, 1});
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.padding = {20, 20, 20, 20};
  column.spacing = 16;
  column.childAlignment = ChildAlignment::UpperCenter;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  for (int i = 1; i <= 12; ++i)
    skin::PillButton(content, fmt::format("Item{}", i), fmt::format("Уровень {}", i),
                     i % 2 ? skin::Tone::Purple : skin::Tone::Blue, {520, 110});
  auto& scroll = viewport.AddComponent<ScrollRect>();
  scroll.content = content;
  scroll.horizontal = false;
}

// With a rate of 14 and lives of 1.2 to 2.2, roughly 17 to 31 sparkles are alive at once when the
// emitter has settled.
void AddSparkles(GameObject& parent) {
  ParticleSettings sparkles;
  sparkles.looping = true;
  sparkles.duration = 2;
  sparkles.rate = 14;
  sparkles.lifetime = {1.2f, 2.2f};
  sparkles.speed = {30, 80};
  sparkles.size = {18, 36};
  sparkles.shape = EmitShape::Rect;
  sparkles.extent = {900, 300};
  sparkles.sprite = "Ui/Sparkle";
  sparkles.additive = true;
  // Both ends have zero alpha, so a sparkle fades in and out rather than popping.
  sparkles.colorOverLifetime = {{0, Color::FromHex(0xfff2b0, 0)},
                                {0.3f, Color::FromHex(0xfff2b0)},
                                {1, Color::FromHex(0xffc93c, 0)}};
  auto& node = parent.GetWorld().CreateObject("Sparkles", &parent);
  node.GetTransform().SetLocalPosition({0, -620});
  auto& system = node.AddComponent<ParticleSystem>(sparkles);
  system.SetSortingLayer("Effects");
}

void AddSpinningStar(World& world) {
  auto& star = world.CreateObject("Star");
  star.GetTransform().SetLocalPosition({-330, 700});
  auto& sprite = star.AddComponent<SpriteRenderer>("Ui/Star");
  sprite.SetSortingLayer("Effects");
  // Linear easing and incremental loops join the turns without a pause or a jump back. The bob
  // below changes only the position, so the two tweens do not fight.
  world.Tweens().Rotate(star, 360, 4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  world.Tweens().Move(star, {-330, 760}, 1.2).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuildScene(World& world) {
  auto& cameraObject = world.CreateObject("Camera");
  auto& camera = cameraObject.AddComponent<Camera>();
  auto& canvasObject = world.CreateObject("Canvas");
  canvasObject.GetTransform().MakeRect();
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.worldCamera = camera;
  canvas.sortingLayer = "Default";
  skin::Background(canvasObject);

  auto& screenObject = skin::Node(canvasObject, "Screen");
  // Made before the dialog because the main button is bound to this component.
  auto& screen = screenObject.AddComponent<FixtureScreen>();
  screenObject.AddComponent<AudioSource>();
  skin::Dialog dialog(screenObject, "Привет, сад!");
  dialog.Paragraph("Светлячки зажигают кристаллы. Collect them all!");
  AddScrollList(dialog.Body());
  // Uses the same wording as OnPlayPressed, so a press changes only the number.
  screen.status = dialog.Paragraph("Нажато: 0");
  dialog.MainButton("Play", "Играть", screen, &FixtureScreen::OnPlayPressed);
  auto& coins = skin::CoinPill(canvasObject, "Coins");
  coins.SetText("1 250");
  // The returned label sits inside the pill, so its owner's parent is moved, not the text alone.
  coins.GetTransform().Owner().Parent()->GetTransform().SetAnchoredPosition({0, 840});

  AddSparkles(canvasObject);
  AddSpinningStar(world);
}

}  // namespace

// BuildScene is private to its source file, so other files reach the scene through this function.
void RegisterWidgetFixture(World& world) {
  world.RegisterScene(kFixtureScene, BuildScene);
}

}  // namespace Palvenor::Testing
