#include "game/board/pieces/color_bomb_rays.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/world.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/tween/easing.hpp"
#include "game/board/pieces/piece_templates.hpp"

namespace Palvenor::Game::Common {
namespace {

// The ray's picture points up from its foot and is stretched to each gem's distance.
constexpr glm::vec2 kRaySize{32, 256};
constexpr float kHeadSize = 48;
// A ray's head runs at this speed, so the bomb's reach spreads from it; the nearest gems are
// reached at once and the farthest of a board in about a tenth of a second.
constexpr float kRaySpeed = 7000;
constexpr float kShortestRun = 0.04f;
constexpr float kLongestRun = 0.14f;
// The rays are out in the frame the gems go, a frame along their way.
constexpr float kFirstStep = 1.f / 60;
// Every ray holds a moment once all have arrived, then thins and fades with the others.
constexpr float kFadeFrom = 0.16f;
constexpr float kThinnest = 0.35f;
// A head swells as it arrives and dies away soon after.
constexpr float kHeadFlare = 0.06f;
constexpr float kHeadLife = 0.22f;
constexpr float kHeadRunning = 0.6f, kHeadArriving = 1.3f;
constexpr Engine::Color kHeadLight = Engine::Color::FromHex(0xfff3b0);

float Degrees(glm::vec2 direction) {
  // The picture points up; a turn by this many degrees points it along the direction.
  return std::atan2(-direction.x, direction.y) * 180.f / std::numbers::pi_v<float>;
}

float Share(float from, float to, float t) {
  return std::clamp((t - from) / (to - from), 0.f, 1.f);
}

void Tint(const Engine::Ref<Engine::GameObject>& object, Engine::Color color) {
  if (auto* picture = object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr)
    picture->SetColor(color);
}

Engine::GameObject& Picture(Engine::GameObject& parent, const std::string& name, const char* sprite,
                            glm::vec2 size) {
  auto& object = parent.GetWorld().CreateObject(name, &parent);
  auto& picture = object.AddComponent<Engine::SpriteRenderer>(sprite);
  picture.SetSortingLayer(kEffectsLayer);
  picture.SetAdditive(true);
  picture.SetSize(size);
  return object;
}

}  // namespace

void ColorBombRays::OnEnable() {
  Hide();
  SetUpdating(false);
}

void ColorBombRays::Hide() {
  ways_.clear();
  for (const Ray& ray : rays_)
    for (const auto& part : {ray.beam, ray.head})
      if (auto* object = part.TryGet()) object->SetActive(false);
}

ColorBombRays::Ray& ColorBombRays::RayAt(std::size_t index) {
  while (rays_.size() <= index) {
    const std::size_t n = rays_.size();
    Ray ray;
    ray.beam = Engine::Ref<Engine::GameObject>(
        &Picture(GetGameObject(), fmt::format("Ray{}", n), "Fx/Ray", kRaySize));
    ray.head = Engine::Ref<Engine::GameObject>(
        &Picture(GetGameObject(), fmt::format("Head{}", n), "Fx/Sparkle", {kHeadSize, kHeadSize}));
    rays_.push_back(std::move(ray));
  }
  return rays_[index];
}

void ColorBombRays::RunTo(glm::vec2 from, std::span<const glm::vec2> targets, Engine::Color light) {
  Hide();
  const glm::vec2 origin = GetTransform().Position();
  for (const glm::vec2 target : targets) {
    const glm::vec2 way = target - from;
    const float length = glm::length(way);
    if (length <= 0) continue;
    const std::size_t index = ways_.size();
    ways_.push_back({from - origin, way / length, length,
                     std::clamp(length / kRaySpeed, kShortestRun, kLongestRun)});
    Ray& ray = RayAt(index);
    ray.beam->SetActive(true);
    ray.head->SetActive(true);
    ray.beam->GetTransform().SetLocalRotation(Degrees(ways_.back().direction));
    // The glint of the colour twice over: deep enough to read as that colour on the dark board
    // rather than as white.
    Tint(ray.beam, light * light);
    Tint(ray.head, kHeadLight);
  }
  age_ = kFirstStep;
  Pose(age_);
  SetUpdating(true);
}

void ColorBombRays::Update() {
  age_ = std::min(kSeconds, age_ + static_cast<float>(GetWorld().DeltaTime()));
  Pose(age_);
  if (age_ >= kSeconds) SetUpdating(false);
}

void ColorBombRays::Pose(float seconds) {
  const float fade = Engine::Evaluate(Engine::Ease::InQuad, Share(kFadeFrom, kSeconds, seconds));
  for (std::size_t i = 0; i < ways_.size() && i < rays_.size(); ++i) {
    const Way& way = ways_[i];
    const Ray& ray = rays_[i];
    const float reach = Engine::Evaluate(Engine::Ease::OutQuad, Share(0, way.run, seconds));
    auto& beam = ray.beam->GetTransform();
    beam.SetLocalPosition(way.start);
    beam.SetLocalScale({1 - (1 - kThinnest) * fade, reach * way.length / kRaySize.y});
    auto* picture = ray.beam->GetComponent<Engine::SpriteRenderer>();
    picture->SetColor(picture->GetColor().WithAlpha(1 - fade));

    // The head rides the ray out, flares where the gem was and dies away.
    const float arrived = seconds - way.run;
    float size = kHeadRunning;
    if (arrived >= 0)
      size = arrived < kHeadFlare
                 ? kHeadRunning + (kHeadArriving - kHeadRunning) * arrived / kHeadFlare
                 : kHeadArriving * (1 - Share(kHeadFlare, kHeadLife, arrived));
    auto& head = ray.head->GetTransform();
    head.SetLocalPosition(way.start + way.direction * (reach * way.length));
    head.SetLocalScale(size);
  }
}

}  // namespace Palvenor::Game::Common
