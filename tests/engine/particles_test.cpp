/*
 * Checks particle effects mostly through what they draw: each test builds a world, runs it in
 * fixed frames and counts or compares the vertices of the picture. Stage bundles the world, the
 * camera and the frame loop, and Shards supplies a short burst whose numbers the expectations rely
 * on. A test advances time first and asks for a picture afterwards, since drawing moves no clock.
 * The flight test skips the world and questions an emitter directly at chosen times, and the last
 * test lets an animation event switch the effect on.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/render/render_system.hpp"

using namespace Palvenor::Engine;

namespace {

constexpr double kFrame = 1.0 / 60;
// A particle is drawn as a quad, so 12 live particles give 48 vertices.
constexpr std::size_t kCornersPerParticle = 4;

// A world with a camera over the origin, one unit a pixel.
struct Stage {
  World world;
  Stage() {
    // The size of 960 set below is half the view's height, so 1920 pixels over 2 * 960 units gives
    // one pixel a unit.
    world.AddSystem<RenderSystem>(world);
    world.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 960;
  }
  void Run(double seconds, double frame = kFrame) {
    // The small slack absorbs rounding in the summed frame times. Run(0.1) at 1/60 means six
    // frames, and a sum falling a hair short of 0.1 would otherwise add a seventh.
    for (double t = 0; t < seconds - 1e-9; t += frame) world.Frame(frame, {});
  }
  DrawList Picture() {
    DrawList list;
    world.Draw(list, {1080, 1920});
    return list;
  }
  // Holds only while particles are the sole thing drawn, because every vertex in the picture is
  // counted.
  std::size_t Count() { return Picture().vertices.size() / kCornersPerParticle; }
};

ParticleSettings Shards() {
  ParticleSettings s;
  s.duration = 0.2f;
  // All 12 particles are born at time 0, so with the lifetimes below the first may die at 0.5 s
  // and none outlives 1 s.
  s.bursts = {{0, 12}};
  s.lifetime = {0.5f, 1};
  s.speed = {100, 300};
  s.size = {8, 16};
  s.rotation = {0, 360};
  s.shape = EmitShape::Circle;
  s.radius = 20;
  s.gravity = {0, -400};
  s.drag = 0.5f;
  s.sizeOverLifetime = {{0, 1}, {1, 0}};
  s.colorOverLifetime = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
  return s;
}

}  // namespace

TEST(Particles, ASeedDrawsOnePictureWhateverTheFramesWere) {
  auto draw = [](std::uint64_t seed, double frame) {
    Stage stage;
    stage.world.CreateObject("fx").AddComponent<ParticleSystem>(Shards()).SetSeed(seed);
    stage.Run(0.3, frame);
    auto list = stage.Picture();
    std::vector<float> xy;
    // Positions alone are gathered, two floats a vertex; colours take no part in the comparison.
    for (auto& v : list.vertices) xy.insert(xy.end(), {v.position.x, v.position.y});
    return xy;
  };
  auto picture = draw(7, kFrame);
  // 12 particles * 4 corners * 2 coordinates is 96 floats. Asserting it first keeps two empty
  // pictures from passing as equal.
  ASSERT_EQ(picture.size(), 12 * kCornersPerParticle * 2);
  // The same 0.3 s is covered by 18 frames of 1/60 or 3 frames of 0.1, and the floats must match
  // exactly.
  EXPECT_EQ(picture, draw(7, 0.1)) << "computed from age, not stepped frame by frame";
  EXPECT_NE(picture, draw(8, kFrame));
}

TEST(Particles, SeedsComeFromTheParticlesOwnStream) {
  auto seeds = [](std::uint64_t streamSeed) {
    Stage stage;
    ParticleSeeds::Of(stage.world).Reseed(streamSeed);
    auto& a = stage.world.CreateObject("a").AddComponent<ParticleSystem>(Shards());
    auto& b = stage.world.CreateObject("b").AddComponent<ParticleSystem>(Shards());
    // The seeds are copied out because the world and both systems end with this lambda.
    return std::pair{a.Seed(), b.Seed()};
  };
  auto [a, b] = seeds(1);
  EXPECT_NE(a, b);
  EXPECT_EQ(seeds(1), std::pair(a, b));
  EXPECT_NE(seeds(2).first, a);
}

TEST(Particles, ABurstDiesAfterItsLifetimeAndComesBackWhenHandedOutAgain) {
  Stage stage;
  auto& fx = stage.world.CreateObject("fx");
  auto& shards = fx.AddComponent<ParticleSystem>(Shards());
  stage.Run(0.1);
  EXPECT_EQ(stage.Count(), 12u);
  // 0.7 s have now passed: beyond the 0.2 s of emission, and between the shortest lifetime of 0.5
  // s and the longest of 1 s.
  stage.Run(0.6);
  EXPECT_FALSE(shards.IsEmitting()) << "it emits for its duration only";
  EXPECT_GT(stage.Count(), 0u);
  EXPECT_LT(stage.Count(), 12u) << "lifetimes differ";
  EXPECT_TRUE(shards.IsEffectAlive());
  // This brings the clock to 1.05 s, past the longest possible lifetime.
  stage.Run(0.35);
  EXPECT_EQ(stage.Count(), 0u);
  EXPECT_FALSE(shards.IsEffectAlive());

  std::uint64_t firstSeed = shards.Seed();
  fx.SetActive(false);  // back to its pool
  fx.SetActive(true);   // and out again
  // Switching the object on restarts the effect at once, before any frame has run; the new play
  // also takes a new seed, so a pooled effect does not repeat itself.
  EXPECT_TRUE(shards.IsEffectAlive());
  stage.Run(kFrame);
  EXPECT_EQ(stage.Count(), 12u);
  EXPECT_NE(shards.Seed(), firstSeed);
}

TEST(Particles, AStoppedLoopLetsItsParticlesLiveOut) {
  Stage stage;
  ParticleSettings s;
  s.looping = true;
  s.rate = 20;
  s.lifetime = {0.5f, 0.5f};
  auto& sparkle = stage.world.CreateObject("fx").AddComponent<ParticleSystem>(s);
  stage.Run(3);
  // 20 a second * 0.5 s is 10 alive at a time. The tolerance of one covers a particle right at its
  // birth or death.
  EXPECT_NEAR(static_cast<double>(stage.Count()), 10, 1) << "rate times lifetime";
  sparkle.Stop();
  EXPECT_FALSE(sparkle.IsEmitting());
  // Only particles born in the last 0.25 s before the stop are still alive, 20 * 0.25 = 5. The 0.3
  // s that follow make 0.55 s, longer than the lifetime.
  stage.Run(0.25);
  EXPECT_NEAR(static_cast<double>(stage.Count()), 5, 1);
  EXPECT_TRUE(sparkle.IsEffectAlive());
  stage.Run(0.3);
  EXPECT_EQ(stage.Count(), 0u);
  EXPECT_FALSE(sparkle.IsEffectAlive());
}

TEST(Particles, FlightFollowsSpeedGravityAndDrag) {
  struct Case {
    float speed, gravity, drag, age, height;
  };
  // Without drag the height is speed * age + gravity * age * age / 2, so the second row gives 100
  // - 50 = 50.
  const Case cases[] = {
      {100, 0, 0, 0.5f, 50},
      {100, -100, 0, 1, 50},
      {100, 0, 1, 1, 63.212f},    // 100 (1 - e^-1)
      {0, -100, 1, 1, -36.788f},  // -100 (1 - (1 - e^-1)) / 1
  };
  for (const Case& k : cases) {
    ParticleEmitter emitter;
    emitter.settings.bursts = {{0, 1}};
    emitter.settings.lifetime = {5, 5};
    emitter.settings.speed = {k.speed, k.speed};
    emitter.settings.arcDegrees = 0;  // straight up
    emitter.settings.gravity = {0, k.gravity};
    emitter.settings.drag = k.drag;
    // Playing from time 10 instead of 0 shows that age is measured from the start of the play; the
    // query below adds the age to the same 10.
    emitter.Play(10, 1);
    // An impossible height, so the check fails if no particle is visited at all.
    float height = -1e9f;
    emitter.ForEachAlive(10 + k.age, Affine2{}, [&](const Particle& p) { height = p.position.y; });
    EXPECT_NEAR(height, k.height, 1e-2) << k.speed << " " << k.gravity << " " << k.drag;
  }
}

TEST(Particles, WorldSpaceParticlesStayWhereTheyWereBorn) {
  for (auto space : {SimulationSpace::Local, SimulationSpace::World}) {
    Stage stage;
    ParticleSettings s;
    s.bursts = {{0, 1}};
    s.lifetime = {5, 5};
    s.space = space;
    auto& trail = stage.world.CreateObject("trail");
    trail.AddComponent<ParticleSystem>(s);
    stage.Run(kFrame);
    float before = stage.Picture().vertices.at(0).position.x;
    // Moving the object after the birth is what separates the two spaces: a local particle is
    // carried 200 units along, a world one keeps its place.
    trail.GetTransform().SetLocalPosition({200, 0});
    stage.Run(kFrame);
    float after = stage.Picture().vertices.at(0).position.x;
    EXPECT_FLOAT_EQ(after - before, space == SimulationSpace::World ? 0.f : 200.f);
  }
}

TEST(Particles, UiParticlesDrawOnACanvas) {
  Stage stage;
  auto& canvas = stage.world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& fx = stage.world.CreateObject("Stars", &canvas);
  fx.GetTransform().MakeRect();
  auto& stars = fx.AddComponent<UiParticles>(Shards());
  stars.color = Color{1, 0, 0, 1};
  stage.Run(kFrame);
  auto list = stage.Picture();
  ASSERT_EQ(list.vertices.size(), 12 * kCornersPerParticle);
  // Shards are white, with green at 1, so a green of 0 can come only from the red tint.
  EXPECT_EQ(list.vertices[0].color.g, 0) << "the graphic's colour tints its particles";
}

TEST(Particles, TheFirstEffectMayStartFromAnAnimationEvent) {
  // The particles' seed stream is made on first use, here while the animators run.
  struct Starter : Component {
    LUMI_COMPONENT(Starter)
   public:
    Ref<GameObject> effect;
    void Go() { effect->SetActive(true); }
  };
  World world;
  world.AddSystem<RenderSystem>(world);
  auto& popup = world.CreateObject("Popup");
  auto& effect = world.CreateObject("Confetti", &popup);
  // Switched off before the system is attached, so the effect cannot start and ask for a seed
  // ahead of the event.
  effect.SetActive(false);
  effect.AddComponent<ParticleSystem>(Shards());
  auto& starter = popup.AddComponent<Starter>();
  starter.effect = effect;
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Open", AnimationClip("Open", 0.2f).Event(0.1f, "Go"));
  auto& animator = popup.AddComponent<Animator>(c);
  animator.BindEvent("Go", starter, &Starter::Go);
  // Systems after the animators', filling the list so that one more must move it.
  struct Idle : WorldSystem {};
  world.AddSystem<Idle>();
  world.AddSystem<Idle>();
  // 20 frames are about 0.33 s. The event fires at 0.1 s, leaving the burst some 0.23 s old, well
  // under its shortest lifetime of 0.5 s.
  for (int i = 0; i < 20; ++i) world.Frame(kFrame, {});
  EXPECT_TRUE(effect.GetComponent<ParticleSystem>()->IsEffectAlive());
}
