/*
 * Exercises the object tree: waking and destruction, handles, copying, lookups, templates, scenes
 * and rectangle layout. Probe and SiblingWitness write what happens to them into vectors owned by
 * the test, and comparing a whole vector checks the order of calls as well as their number.
 * Destruction takes effect at once for handles, lookups and IsAlive, while the memory stays until
 * a frame ends; that is why tests may still question a destroyed object as long as no Step has
 * come in between.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"

using namespace Palvenor::Engine;

namespace {

// Records its lifecycle calls into a shared journal.
class Probe : public Component {
  LUMI_COMPONENT(Probe)
 public:
  // Without a journal the probe stays silent, so it also serves as a plain component in the copy
  // and lookup tests.
  explicit Probe(std::vector<std::string>* journal = nullptr, std::string tag = "")
      : journal_(journal), tag_(std::move(tag)) {}
  // A handle to another object; the copy test watches where it points afterwards.
  Ref<GameObject> buddy;
  int value = 0;

 protected:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(tag_ + ":" + what);
  }
  // Borrowed, not owned: the vector must live longer than the world, whose end still triggers
  // calls here.
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Notes, as it is destroyed, which children its object's parent still lists, and destroys the
// object it is given first.
class SiblingWitness : public Component {
  LUMI_COMPONENT(SiblingWitness)
 public:
  explicit SiblingWitness(std::vector<std::string>* seen) : seen_(seen) {}
  // May stay empty; then nothing extra is destroyed.
  Ref<GameObject> takeAlong;

 protected:
  void OnDestroy() override {
    // Destroys a sibling while the parent's children are themselves being destroyed, which changes
    // the list in the middle of the walk.
    if (auto* other = takeAlong.TryGet()) GetWorld().Destroy(*other);
    std::string names;
    // Needs a parent, which is still reachable at this point although it is being destroyed. Each
    // name is followed by a space, the last one too.
    for (auto& child : GetGameObject().Parent()->Children()) names += child->Name() + " ";
    seen_->push_back(names);
  }

 private:
  std::vector<std::string>* seen_;
};

// For the lookups: an interface that is not a component, placed first so that the component part
// of its implementer sits at an offset.
class IPing {
 public:
  virtual ~IPing() = default;
  virtual int Ping() const = 0;
};

class Pinger : public IPing, public Component {
  LUMI_COMPONENT(Pinger)
 public:
  int Ping() const override { return 1; }
};

class LoudPinger final : public Pinger {
  LUMI_COMPONENT(LoudPinger)
 public:
  int Ping() const override { return 2; }
};

// Runs whole frames of 1/60 s; one is enough to deliver Start and to release what was destroyed.
void Step(World& world, int frames = 1) {
  for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60, {});
}

}  // namespace

TEST(Scene, LifecycleFollowsActivationAndDestruction) {
  std::vector<std::string> journal;  // outlives the world, which reports to it as it ends
  World world;
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  parent.SetActive(false);
  child.AddComponent<Probe>(&journal, "c");
  EXPECT_TRUE(journal.empty()) << "an inactive object does not wake";
  // Switching on the parent wakes the child beneath it. Start is not part of this: it waits for
  // the next frame.
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable"}));
  Step(world);
  parent.SetActive(false);
  // The child was disabled a step earlier, so its destruction adds destroy without a second
  // disable.
  world.Destroy(parent);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:disable", "c:destroy"}));
  EXPECT_FALSE(parent.IsAlive());
  EXPECT_FALSE(child.IsAlive());
}

TEST(Scene, DestroyedChildrenSeeTheirEarlierSiblingsGoneAndTheLaterOnesThere) {
  // Children that never woke (the copies a pool keeps switched off) leave their parent's list in
  // runs; a child that runs something as it ends must see the list as if each left on its own.
  std::vector<std::string> seen;
  World world;
  auto& parent = world.CreateObject("parent");
  std::map<std::string, GameObject*> children;
  for (const char* name : {"q1", "w1", "q2", "q3", "w2", "q4"}) {
    auto& child = world.CreateObject(name, &parent);
    children[name] = &child;
    if (name[0] == 'q') {
      // Switched off before its probe is attached, so neither this child nor the one below it ever
      // wakes.
      child.SetActive(false);
      child.AddComponent<Probe>();
      world.CreateObject("below", &child).AddComponent<Probe>();
    } else {
      child.AddComponent<SiblingWitness>(&seen);
    }
  }
  // The victim q3 is a later sibling that never woke, from the middle of the run q2, q3.
  children["w1"]->GetComponent<SiblingWitness>()->takeAlong = *children["q3"];
  world.Destroy(parent);
  // When w1 ends, q1 has already left and w1 takes q3 along, which leaves w1 q2 w2 q4. When w2
  // ends, w1 and q2 are gone too, so it sees itself and q4.
  EXPECT_EQ(seen, (std::vector<std::string>{"w1 q2 w2 q4 ", "w2 q4 "}));
  for (auto& [name, child] : children) EXPECT_FALSE(child->IsAlive()) << name;
  EXPECT_EQ(parent.ChildCount(), 0u);
  // Lets the frame's end release the destroyed objects, q3 among them, which was destroyed on its
  // own inside its parent's destruction.
  Step(world);
}

TEST(Scene, HandlesTestFalseAfterDestructionAndThrowOnUse) {
  World world;
  auto& a = world.CreateObject("a");
  Ref<GameObject> ref = a;
  EXPECT_TRUE(ref);
  world.Destroy(a);
  EXPECT_FALSE(ref);
  // Use through a dead handle raises an error instead of reaching the object's memory.
  EXPECT_THROW(ref->Name(), DeadObjectError);
  Step(world);  // memory goes at the end of the frame; the handle stays safe
  EXPECT_FALSE(ref);
}

TEST(Scene, CopiesPointHandlesIntoTheCopy) {
  World world;
  auto& root = world.CreateObject("root");
  auto& inner = world.CreateObject("inner", &root);
  auto& outside = world.CreateObject("outside");
  auto& probe = root.AddComponent<Probe>();
  probe.value = 7;
  probe.buddy = inner;
  auto& other = inner.AddComponent<Probe>();
  // The two handles differ on purpose: buddy of the root points inside the tree being copied, this
  // one outside it.
  other.buddy = outside;

  auto& copy = world.Instantiate(root);
  auto* copied = copy.GetComponent<Probe>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  // The handle must lead to the copy's own inner object, not to the original; otherwise the copy
  // would act on the tree it came from.
  EXPECT_EQ(copied->buddy.Get(), copy.FindChild("inner"));
  EXPECT_EQ(copy.FindChild("inner")->GetComponent<Probe>()->buddy.Get(), &outside)
      << "a handle to something outside the copied tree keeps its target";
}

TEST(Scene, LookupsFindComponentsByClassBaseAndInterface) {
  World world;
  auto& root = world.CreateObject("root");
  auto& child = world.CreateObject("child", &root);
  auto& probe = root.AddComponent<Probe>();
  auto& pinger = root.AddComponent<Pinger>();
  auto& loud = child.AddComponent<LoudPinger>();
  // Each question twice: the first finds the answer, the second is given the kept one.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(root.GetComponent<Probe>(), &probe);
    EXPECT_EQ(root.GetComponent<Pinger>(), &pinger);
    // The interface and the component part lie at different addresses in a Pinger, so a lookup has
    // to return the converted pointer, not the component's raw address.
    EXPECT_EQ(root.GetComponent<IPing>(), static_cast<IPing*>(&pinger));
    EXPECT_EQ(child.GetComponent<Pinger>(), &loud) << "a derived class is its base";
    EXPECT_EQ(child.GetComponent<IPing>()->Ping(), 2);
    EXPECT_EQ(child.GetComponent<Probe>(), nullptr);
    // The object's own components come before those of its children.
    EXPECT_EQ(root.GetComponentsInChildren<IPing>(), (std::vector<IPing*>{&pinger, &loud}));
    EXPECT_EQ(child.GetComponentInParent<Probe>(), &probe);
  }
  // Destroyed after both rounds, so an answer kept from them must be dropped too.
  world.Destroy(pinger);
  EXPECT_EQ(root.GetComponent<IPing>(), nullptr) << "a destroyed component is not found";
}

TEST(Scene, SystemsAreFoundByClassAndBaseInEachWorld) {
  struct Counter : WorldSystem {
    int value = 0;
  };
  struct LoudCounter : Counter {};
  struct Idle : WorldSystem {};
  World first, second;
  // Asked before any system exists, so that a remembered miss would be caught once one is added.
  EXPECT_EQ(first.GetSystem<Counter>(), nullptr) << "a kind not there yet";
  // The derived system goes in first; that makes it the answer for Counter as well, ahead of the
  // plain one.
  auto& loud = first.AddSystem<LoudCounter>();
  auto& plain = first.AddSystem<Counter>();
  auto& other = second.AddSystem<Counter>();
  // Each question twice: the first finds the answer, the second is given the kept one.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(first.GetSystem<Counter>(), &loud) << "the first system that is one";
    EXPECT_EQ(first.GetSystem<LoudCounter>(), &loud);
    EXPECT_EQ(second.GetSystem<Counter>(), &other) << "each world keeps its own";
    EXPECT_EQ(second.GetSystem<LoudCounter>(), nullptr);
    EXPECT_EQ(first.GetSystem<Idle>(), nullptr);
  }
  // Idle was missed twice in the loop above; adding it must put an end to that answer.
  auto& idle = first.AddSystem<Idle>();
  EXPECT_EQ(first.GetSystem<Idle>(), &idle) << "a kind added after it was missed";
  EXPECT_NE(&plain, first.GetSystem<Counter>());
}

TEST(Scene, WorldSearchesFindWhatLivesWhateverWasAttachedOrDestroyedBefore) {
  World world;
  auto& shown = world.CreateObject("shown");
  auto& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  // The argument true includes inactive objects. Without it the searches below pass over the
  // component on the hidden object.
  EXPECT_EQ(world.FindObjectOfType<Pinger>(true), nullptr) << "none made yet";
  auto& kept = shown.AddComponent<LoudPinger>();
  auto& waiting = hidden.AddComponent<LoudPinger>();
  auto& gone = shown.AddComponent<LoudPinger>();
  world.Destroy(gone);  // the last of its class attached, while two others live
  EXPECT_EQ(world.FindObjectOfType<Pinger>(), &kept);
  EXPECT_EQ(world.FindObjectsOfType<IPing>(), (std::vector<IPing*>{&kept}));
  // Found through the base class, in the order in which they were attached.
  EXPECT_EQ(world.FindObjectsOfType<Pinger>(true), (std::vector<Pinger*>{&kept, &waiting}));
  // Takes the object's components with it, which leaves the hidden object's as the single one.
  world.Destroy(shown);
  EXPECT_EQ(world.FindObjectOfType<IPing>(true), static_cast<IPing*>(&waiting));
  world.Destroy(hidden);
  EXPECT_EQ(world.FindObjectOfType<Pinger>(true), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<IPing>(true).empty());
}

TEST(Scene, TemplatesWakeOnlyOnceBuilt) {
  std::vector<std::string> journal;  // outlives the world, which reports to it as it ends
  World world;
  world.RegisterTemplate("Popups/Test", [&](GameObject& root) {
    // Nothing wakes while this function runs, so a component can rely on the whole tree being
    // there in its Awake. The journal shows it: the child is built before the root's probe wakes.
    root.AddComponent<Probe>(&journal, "root");
    auto& child = root.GetWorld().CreateObject("Child", &root);
    journal.push_back("built child");
    child.AddComponent<Probe>(&journal, "child");
  });
  auto& made = world.Instantiate("Popups/Test");
  // The copy is named after the last part of the template's path.
  EXPECT_EQ(made.Name(), "Test");
  // Each object gets awake and enable together, the root before its child.
  EXPECT_EQ(journal, (std::vector<std::string>{"built child", "root:awake", "root:enable",
                                               "child:awake", "child:enable"}));
}

TEST(Scene, ScenesReplaceTheirObjectsButKeepSurvivors) {
  World world;
  world.RegisterScene("A", [](World& w) { w.CreateObject("fromA"); });
  world.RegisterScene("B", [](World& w) { w.CreateObject("fromB"); });
  world.LoadSceneNow("A");
  auto& keeper = world.CreateObject("keeper");
  // Exempts the object from the clearing that the next scene load does; fromA, without this call,
  // is gone afterwards.
  world.DontDestroyOnLoad(keeper);
  world.LoadSceneNow("B");
  EXPECT_EQ(world.Find("fromA"), nullptr);
  EXPECT_NE(world.Find("fromB"), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
}

TEST(Scene, RectTransformsAnchorInTheirParent) {
  World world;
  auto& canvas = world.CreateObject("canvas");
  canvas.GetTransform().SetSize({1080, 1920});
  auto& panel = world.CreateObject("panel", &canvas);
  // The margins are left, bottom, right and top. The width becomes 1080 - 40 - 60 = 980 and the
  // height 1920 - 100 - 200 = 1620; the origin lies in the canvas's centre, so the left edge is at
  // -540 + 40 = -500.
  panel.GetTransform().Stretch(40, 100, 60, 200);
  Rect r = panel.GetTransform().WorldRect();
  EXPECT_FLOAT_EQ(r.x, -540 + 40);
  EXPECT_FLOAT_EQ(r.y, -960 + 100);
  EXPECT_FLOAT_EQ(r.width, 1080 - 100);
  EXPECT_FLOAT_EQ(r.height, 1920 - 300);
  // No frame runs before the next check, so the rectangle must be recomputed on demand: 2400 - 300
  // = 2100.
  canvas.GetTransform().SetSize({1080, 2400});
  EXPECT_FLOAT_EQ(panel.GetTransform().WorldRect().height, 2400 - 300) << "follows the parent";
}
