/*
 * Measures the heap allocations of one frame of a resting screen and expects none. It is built
 * only where the compiler reports the address sanitizer, whose allocation hook does the counting.
 * The test sets up world text, nested layout, sliced images and two waiting flows, runs frames
 * until the buffers have grown, and then counts during one more identical frame.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/text_system.hpp"
#include "engine/render/world_text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "text_fakes.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMI_COUNTS_ALLOCATIONS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

using namespace Palvenor::Engine;

#ifdef LUMI_COUNTS_ALLOCATIONS
namespace {

// The hook is called for allocations on other threads too; with a flag and a count per thread,
// those do not disturb the result.
thread_local bool counting = false;
thread_local int allocations = 0;
// Runs within the allocation itself, so it must not allocate.
extern "C" void CountAllocation(const volatile void*, std::size_t) {
  if (counting) ++allocations;
}
extern "C" void IgnoreFree(const volatile void*) {}

// Allocations made while the action runs on this thread.
template <class F>
int AllocationsDuring(F&& action) {
  // A static is initialised once. Installing the hooks again on a later call would add a second
  // pair and count each allocation twice.
  static const bool installed =
      (__sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree), true);
  (void)installed;
  allocations = 0;
  counting = true;
  action();
  counting = false;
  return allocations;
}

// A flow that waits for something that does not come, as a hint waits for the player.
Task<> WaitFor(const bool& ready) {
  co_await WaitUntil([&ready] { return ready; });
}

}  // namespace

TEST(IdleFrame, AScreenAtRestAllocatesNothing) {
  Testing::FixedAdvanceRasterizer fonts;
  Testing::CountingRenderer renderer;
  World world{DeviceServices{.renderer = &renderer, .fonts = &fonts}};
  auto& render = world.AddSystem<RenderSystem>(world);
  world.AddSystem<TextSystem>(world);
  world.AddSystem<LayoutSystem>(world);
  render.Sprites().Add(
      {.name = "Panel", .texture = 3, .pixels = {0, 0, 60, 60}, .border = {20, 20, 20, 20}});
  world.CreateObject("Camera").AddComponent<Camera>();
  world.CreateObject("Score").AddComponent<WorldText>("8,460");
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& goals = world.CreateObject("Goals", &canvas);
  goals.GetTransform().SetSizeDelta({800, 200});
  goals.AddComponent<HorizontalLayoutGroup>().controlChildWidth = true;
  for (const char* amount : {"12", "5", "7"}) {
    auto& goal = world.CreateObject("Goal", &goals);
    auto& panel = goal.AddComponent<Image>("Panel");
    // With borders of 20 in a sprite of 60, the panel takes the nine-slice path, which makes more
    // vertices than a plain rectangle.
    panel.type = Image::Type::Sliced;
    auto& label = world.CreateObject("Amount", &goal);
    label.GetTransform().Stretch();
    label.AddComponent<Text>(amount).Style().outlineWidth = 3;
  }
  DrawList list;
  // Stays false, so both flows are still waiting during the measured frame and their repeated
  // checks are part of what is counted.
  const bool ready = false;
  WaitFor(ready).Forget();
  WaitFor(ready).Forget();
  auto frame = [&] {
    world.Frame(1.0 / 60, {});
    world.Draw(list, {1080, 1920});
  };
  frame();
  frame();  // the first frames lay out, rasterise and grow the buffers
  EXPECT_EQ(AllocationsDuring(frame), 0);
  // Guards against a count of zero that merely comes from drawing nothing.
  EXPECT_FALSE(list.vertices.empty());
}
#endif
