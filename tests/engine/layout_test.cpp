/*
 * Builds small UI trees, runs frames of the world and compares the rectangles that the layout code
 * gives to children. The first test puts the same three children under differently configured
 * groups and checks each child's box. The second follows one column through content changes and
 * shows that an unchanged layout is left alone until it is forced. The last swaps the screen and
 * safe area reported by a fake device and checks the anchors after the next frame.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/safe_area.hpp"
#include "engine/ui/text.hpp"

using namespace Palvenor::Engine;

namespace {

// Left, top, width and height of a child, measured from its group's top-left corner.
struct Box {
  float left, top, width, height;
};

// Lets GoogleTest print both boxes in readable form when EXPECT_PRED2 fails.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << '{' << b.left << ", " << b.top << ", " << b.width << ", " << b.height << '}';
}

bool Near(const Box& a, const Box& b) {
  // Wide enough for expected values written with two decimals, such as 256.67 for 256.666...
  constexpr float kTolerance = 0.01f;
  return std::abs(a.left - b.left) < kTolerance && std::abs(a.top - b.top) < kTolerance &&
         std::abs(a.width - b.width) < kTolerance && std::abs(a.height - b.height) < kTolerance;
}

struct LayoutScene {
  World world;
  // world must be declared first: members are initialised in order, and the references below are
  // made from it.
  RenderSystem& render = world.AddSystem<RenderSystem>(world);
  LayoutSystem& layout = world.AddSystem<LayoutSystem>(world);
  GameObject& canvas = world.CreateObject("Canvas");

  LayoutScene() { canvas.AddComponent<Canvas>(); }
  GameObject& Child(GameObject& parent, glm::vec2 preferred) {
    auto& child = world.CreateObject("Child", &parent);
    // The size and the preferred size are the same, so a child has the same starting size whether
    // or not its group controls it.
    child.GetTransform().SetSizeDelta(preferred);
    auto& element = child.AddComponent<LayoutElement>();
    element.preferredWidth = preferred.x;
    element.preferredHeight = preferred.y;
    return child;
  }
  void Step() { world.Frame(1.0 / 60, {}); }
  static Box BoxOf(const GameObject& child) {
    Rect group = child.Parent()->GetTransform().WorldRect();
    Rect r = child.GetTransform().WorldRect();
    // World y grows upwards, so the top offset is the group's top edge minus the child's. With a
    // group from 0 to 200 and a child at y 175 with height 20, that is 200 - 195 = 5.
    return {r.x - group.x, group.y + group.height - (r.y + r.height), r.width, r.height};
  }
};

}  // namespace

TEST(Layout, GroupsPlaceTheirActiveChildren) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*configure)(GameObject& group);
    Box expected[3];
  };
  const Case cases[] = {
      {"row at the upper left, preferred sizes",
       [](GameObject& g) {
         // Each left edge is the one before plus its width and the spacing: 10, then 10 + 50 + 5 =
         // 65, then 65 + 60 + 5 = 130.
         auto& group = g.AddComponent<HorizontalLayoutGroup>();
         group.controlChildWidth = group.controlChildHeight = true;
         group.childForceExpandWidth = group.childForceExpandHeight = false;
         group.padding = {10, 10, 5, 5};
         group.spacing = 5;
       },
       {{10, 5, 50, 20}, {65, 5, 60, 30}, {130, 5, 70, 40}}},
      {"row in the middle, widths expanded to share the room",
       [](GameObject& g) {
         // The room is 400 - 20 of padding - 10 of spacing = 370. The preferred widths take 180,
         // and the remaining 190 is split in three, 63.33 each, giving 113.33, 123.33 and 133.33.
         // Heights are not expanded, so the first child is centred at 5 + (190 - 20) / 2 = 90.
         auto& group = g.AddComponent<HorizontalLayoutGroup>();
         group.childAlignment = ChildAlignment::MiddleCenter;
         group.controlChildWidth = group.controlChildHeight = true;
         group.childForceExpandHeight = false;
         group.padding = {10, 10, 5, 5};
         group.spacing = 5;
       },
       {{10, 90, 113.33f, 20}, {128.33f, 85, 123.33f, 30}, {256.67f, 80, 133.33f, 40}}},
      {"column at the lower right, children keep their sizes",
       [](GameObject& g) {
         // The column is 20 + 30 + 40 plus two gaps of 5, so 100 high, and starts at 200 - 5 - 100
         // = 95. Right edges meet at 390, which puts the first child at 390 - 50 = 340.
         auto& group = g.AddComponent<VerticalLayoutGroup>();
         group.childAlignment = ChildAlignment::LowerRight;
         group.childForceExpandWidth = group.childForceExpandHeight = false;
         group.padding = {10, 10, 5, 5};
         group.spacing = 5;
       },
       {{340, 95, 50, 20}, {330, 120, 60, 30}, {320, 155, 70, 40}}},
      {"grid of two columns, centred",
       [](GameObject& g) {
         // Cells replace the children's own sizes. Two columns take 50 + 10 + 50 = 110 of the 380
         // available, so the grid starts at 10 + (380 - 110) / 2 = 145. The third child begins a
         // new row at 5 + 50 + 10 = 65.
         auto& group = g.AddComponent<GridLayoutGroup>();
         group.childAlignment = ChildAlignment::UpperCenter;
         group.cellSize = {50, 50};
         group.spacing = {10, 10};
         group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         group.padding = {10, 10, 5, 5};
       },
       {{145, 5, 50, 50}, {205, 5, 50, 50}, {145, 65, 50, 50}}},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so no group or child carries over from the one before.
    LayoutScene scene;
    auto& group = scene.world.CreateObject("Group", &scene.canvas);
    group.GetTransform().SetSizeDelta({400, 200});
    auto& first = scene.Child(group, {50, 20});
    scene.Child(group, {90, 90}).SetActive(false);  // left out, as if it were not there
    auto& second = scene.Child(group, {60, 30});
    auto& third = scene.Child(group, {70, 40});
    c.configure(group);
    scene.Step();
    const GameObject* children[] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i)
      EXPECT_PRED2(Near, LayoutScene::BoxOf(*children[i]), c.expected[i])
          << c.name << ", child " << i;
  }
}

TEST(Layout, FitterFollowsItsContentAndRunsOnlyWhenSomethingChanged) {
  LayoutScene scene;
  auto& content = scene.world.CreateObject("Content", &scene.canvas);
  // The height starts at 0, so any height measured later was set by the fitter.
  content.GetTransform().SetSizeDelta({100, 0});
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.controlChildWidth = column.controlChildHeight = true;
  column.childForceExpandHeight = false;
  column.spacing = 10;
  content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  // Measured with the fixed metric: "Hello world" is 110 wide at 20, so it wraps at 100.
  auto& label = scene.world.CreateObject("Label", &content);
  label.AddComponent<Text>("Hello world").Style().fontSize = 20;
  auto& picture = scene.Child(content, {100, 30});
  picture.AddComponent<Image>();
  auto height = [&] { return content.GetTransform().LocalRect().height; };

  scene.Step();
  EXPECT_EQ(height(), 40 + 10 + 30) << "two lines of text and the picture";
  // The column controls widths, so the label gets the content's 100; that is the width its text
  // has to wrap at.
  EXPECT_EQ(label.GetTransform().LocalRect().width, 100);

  auto& extra = scene.Child(content, {100, 50});
  scene.Step();
  EXPECT_EQ(height(), 80 + 10 + 50) << "a child added";
  label.GetComponent<Text>()->SetText("Hi");
  scene.Step();
  EXPECT_EQ(height(), 20 + 10 + 30 + 10 + 50) << "a text changed";
  extra.SetActive(false);
  scene.Step();
  EXPECT_EQ(height(), 60) << "a child switched off";

  // Nothing changed: the layout leaves a child that was moved by hand alone until forced.
  glm::vec2 placed = picture.GetTransform().AnchoredPosition();
  picture.GetTransform().SetAnchoredPosition(placed + glm::vec2(7, 7));
  scene.Step();
  EXPECT_EQ(picture.GetTransform().AnchoredPosition(), placed + glm::vec2(7, 7));
  // Takes effect at once, with no frame in between, and puts the picture back where the layout had
  // it.
  scene.layout.ForceRebuildLayout();
  EXPECT_EQ(picture.GetTransform().AnchoredPosition(), placed);
}

namespace {

class FakeDevice : public IDevice {
 public:
  // Public and changeable, so a test can turn the device between two frames.
  ImageSize screen{1080, 1920};
  // Left, bottom, width and height in pixels: 100 + 1720 = 1820 leaves another 100 free at the top
  // of 1920.
  glm::vec4 safeArea{0, 100, 1080, 1720};

  std::chrono::system_clock::time_point Now() const override { return {}; }
  std::string Language() const override { return "en"; }
  void OpenUrl(const std::string&) override {}
  ImageSize ScreenSize() const override { return screen; }
  glm::vec4 SafeArea() const override { return safeArea; }
  bool IsMobile() const override { return true; }
  void Quit() override {}
  std::string AppVersion() const override { return "1"; }
};

}  // namespace

TEST(Layout, SafeAreaAnchorsFollowTheDevice) {
  FakeDevice device;
  // The world is given a pointer to the device, so the device is declared first and destroyed
  // last.
  World world{DeviceServices{.device = &device}};
  world.AddSystem<RenderSystem>(world);
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& area = world.CreateObject("SafeArea", &canvas);
  area.AddComponent<SafeArea>();
  auto anchors = [&] {
    const Transform& t = area.GetTransform();
    // Packs the lower-left anchor into x and y and the upper-right one into z and w, so one
    // comparison covers all four.
    return glm::vec4(t.AnchorMin(), t.AnchorMax());
  };
  auto near = [](glm::vec4 a, glm::vec4 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(1e-6f)));
  };
  world.Frame(1.0 / 60, {});
  // A notch of 100 pixels at the top and a home bar of 100 at the bottom.
  EXPECT_PRED2(near, anchors(), glm::vec4(0, 100.f / 1920, 1, 1820.f / 1920));
  EXPECT_FLOAT_EQ(area.GetTransform().LocalRect().height, 1720);

  device.screen = {1920, 1080};  // turned: the notch is now on the left
  device.safeArea = {80, 0, 1760, 1080};
  // The anchors are fractions of the screen: 80 / 1920 on the left and (80 + 1760) / 1920 on the
  // right, with the full height in use.
  world.Frame(1.0 / 60, {});
  EXPECT_PRED2(near, anchors(), glm::vec4(80.f / 1920, 0, 1840.f / 1920, 1));
}
