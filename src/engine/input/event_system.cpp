#include "engine/input/event_system.hpp"

#include <glm/geometric.hpp>

#include "engine/render/render_system.hpp"
#include "engine/ui/selectable.hpp"

namespace Palvenor::Engine {

// One finger's press, from going down until it goes up or is cancelled. Handlers are held by
// handle: any of them may be destroyed while the finger is down.
struct EventSystem::Press {
  Ref<GameObject> object;
  Ref<Canvas> canvas;
  glm::vec2 position{0, 0};
  glm::vec2 world{0, 0};
  Ref<Component> up;
  Ref<Component> click;
  Ref<Component> drag;                    // the handler that took the drag, once one began
  std::vector<Ref<Component>> dragChain;  // the drag handlers up the tree, nearest first
  bool upSent = false;
  bool eligibleForClick = true;
  bool dragDecided = false;  // the finger went past the threshold and the drag found its taker
  bool dragging = false;
};

namespace {
template <class I>
Ref<Component> HandlerRef(GameObject* object) {
  return Ref<Component>(dynamic_cast<Component*>(EventSystem::FindHandler<I>(object)));
}

// The handler a press is still allowed to reach: alive, active and enabled.
template <class I>
I* Live(const Ref<Component>& ref) {
  Component* c = ref.TryGet();
  return c && c->IsActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

// Every active, enabled drag handler on the object and above it, nearest first.
std::vector<Ref<Component>> DragChain(GameObject* object) {
  std::vector<Ref<Component>> chain;
  for (GameObject* go = object; go; go = go->Parent())
    for (auto& c : go->Components())
      if (c->IsActiveAndEnabled() && dynamic_cast<IDragHandler*>(c.get()))
        chain.emplace_back(c.get());
  return chain;
}

// The first component that would take a tap on this object: a press or a click handler.
Component* TapTaker(GameObject* object) {
  for (GameObject* go = object; go; go = go->Parent())
    for (auto& c : go->Components())
      if (c->IsActiveAndEnabled() && (dynamic_cast<IPointerClickHandler*>(c.get()) ||
                                      dynamic_cast<IPointerDownHandler*>(c.get())))
        return c.get();
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {}
EventSystem::~EventSystem() = default;

bool EventSystem::IsDragging() const {
  return press_ && press_->dragging;
}

void EventSystem::OnTeardown() {
  press_.reset();
}

RenderSystem* EventSystem::Render() const {
  return world_.GetSystem<RenderSystem>();
}

EventSystem::Hit EventSystem::RaycastAt(glm::vec2 pixel) const {
  RenderSystem* render = Render();
  if (!render) return {};
  auto hits = render->Raycast(pixel);
  if (hits.empty()) return {};
  return {&hits.front().graphic->GetGameObject(), hits.front().canvas, hits.front().world};
}

glm::vec2 EventSystem::CanvasPoint(const Press& press, glm::vec2 pixel) const {
  RenderSystem* render = Render();
  Canvas* canvas = press.canvas.TryGet();
  if (!render || !canvas) return pixel;
  return render->CanvasToPixels(*canvas).Inverse().Apply(pixel);
}

bool EventSystem::IsInsideRect(const GameObject& object, glm::vec2 pixel) const {
  RenderSystem* render = Render();
  auto* canvas = object.GetComponentInParent<Canvas>();
  if (!render || !canvas) return false;
  const Transform& rect = object.GetTransform();
  glm::vec2 world = render->CanvasToPixels(*canvas).Inverse().Apply(pixel);
  return rect.LocalRect().Contains(rect.InverseTransformPoint(world));
}

PointerEvent EventSystem::MakeEvent(const Press& press) const {
  PointerEvent event;
  event.position = input_.pointer;
  event.pressPosition = press.position;
  event.delta = input_.pointer - previousPointer_;
  event.world = CanvasPoint(press, input_.pointer);
  event.pressWorld = press.world;
  event.dragging = press.dragging;
  event.pressed = press.object.TryGet();
  event.canvas = press.canvas.TryGet();
  return event;
}

void EventSystem::OnInput(const InputFrame& input) {
  previousPointer_ = input.pressed ? input.pointer : input_.pointer;
  input_ = input;
  if (IsBlocked()) {
    CancelPress();
    return;
  }
  if (input.pressed) {
    CancelPress();  // a release we never heard of
    // Before the controls, so that a panel opened by this very press is not closed by it.
    presses_.OnNext(input.pointer);
    BeginPress();
  } else if (press_ && !input.down && !input.released) {
    CancelPress();
  } else if (press_) {
    MovePress();
  }
  if (input.released && press_) EndPress();
  if (input.wheel != 0) DeliverWheel();
}

void EventSystem::BeginPress() {
  Hit hit = RaycastAt(input_.pointer);
  if (!hit.object) return;
  press_ = std::make_unique<Press>();
  Press& press = *press_;
  press.object = hit.object;
  press.canvas = hit.canvas;
  press.position = input_.pointer;
  press.world = hit.world;
  press.up = HandlerRef<IPointerUpHandler>(hit.object);
  press.click = HandlerRef<IPointerClickHandler>(hit.object);
  press.dragChain = DragChain(hit.object);
  PointerEvent event = MakeEvent(press);
  // Any of them may take the drag, so each stops moving under the finger.
  for (const Ref<Component>& handler : press.dragChain)
    if (auto* h = Live<IInitializePotentialDragHandler>(handler))
      h->OnInitializePotentialDrag(event);
  if (auto* h = FindHandler<IPointerDownHandler>(hit.object)) h->OnPointerDown(event);
}

void EventSystem::MovePress() {
  Press& press = *press_;
  if (!press.dragDecided && glm::distance(input_.pointer, press.position) >= kDragThresholdPixels)
    BeginDrag(press);
  if (press.dragging && input_.pointer != previousPointer_) {
    PointerEvent drag = MakeEvent(press);
    if (auto* h = Live<IDragHandler>(press.drag)) h->OnDrag(drag);
  }
}

void EventSystem::BeginDrag(Press& press) {
  press.dragDecided = true;
  glm::vec2 direction = input_.pointer - press.position;
  for (const Ref<Component>& handler : press.dragChain) {
    if (auto* h = Live<IDragHandler>(handler); h && h->AcceptsDrag(direction)) {
      press.drag = handler;
      break;
    }
  }
  if (!press.drag) return;
  press.dragging = true;
  // A drag taken by a handler on another object than the pressed control (a scroll view over a
  // button) ends the press: the control lets go and no click follows.
  Component* taker = press.click ? press.click.TryGet() : press.up.TryGet();
  if (taker && &taker->GetGameObject() != &press.drag->GetGameObject()) {
    PointerEvent up = MakeEvent(press);
    if (auto* h = Live<IPointerUpHandler>(press.up)) h->OnPointerUp(up);
    press.upSent = true;
    press.eligibleForClick = false;
  }
  PointerEvent begin = MakeEvent(press);
  if (auto* h = Live<IBeginDragHandler>(press.drag)) h->OnBeginDrag(begin);
}

void EventSystem::EndPress() {
  std::unique_ptr<Press> press = std::move(press_);
  PointerEvent event = MakeEvent(*press);
  if (!press->upSent)
    if (auto* h = Live<IPointerUpHandler>(press->up)) h->OnPointerUp(event);
  if (press->eligibleForClick && press->click) {
    Hit under = RaycastAt(input_.pointer);
    if (press->click == dynamic_cast<Component*>(FindHandler<IPointerClickHandler>(under.object)))
      if (auto* h = Live<IPointerClickHandler>(press->click)) h->OnPointerClick(event);
  }
  if (press->dragging)
    if (auto* h = Live<IEndDragHandler>(press->drag)) h->OnEndDrag(event);
}

void EventSystem::CancelPress() {
  if (!press_) return;
  std::unique_ptr<Press> press = std::move(press_);
  PointerEvent event = MakeEvent(*press);
  if (!press->upSent)
    if (auto* h = Live<IPointerUpHandler>(press->up)) h->OnPointerUp(event);
  if (press->dragging)
    if (auto* h = Live<IEndDragHandler>(press->drag)) h->OnEndDrag(event);
}

void EventSystem::DeliverWheel() {
  Hit hit = RaycastAt(input_.pointer);
  auto* handler = FindHandler<IScrollHandler>(hit.object);
  if (!handler) return;
  PointerEvent event;
  event.position = event.pressPosition = input_.pointer;
  event.world = event.pressWorld = hit.world;
  event.wheel = input_.wheel;
  event.pressed = hit.object;
  event.canvas = hit.canvas;
  handler->OnScroll(event);
}

std::vector<ReachableControl> EventSystem::ReachableControls() const {
  std::vector<ReachableControl> result;
  RenderSystem* render = Render();
  if (IsBlocked() || !render) return result;
  ImageSize screen = render->OutputSize();
  std::vector<Selectable*> candidates;
  std::vector<glm::vec2> pixels;
  for (Selectable* control : world_.FindObjectsOfType<Selectable>()) {
    if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
    auto* canvas = control->GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas) continue;
    glm::vec2 pixel = render->CanvasToPixels(*canvas).Apply(control->TapCentre());
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.width || pixel.y >= screen.height) continue;
    candidates.push_back(control);
    pixels.push_back(pixel);
  }
  // One look at what is drawn for all of them: nothing changes between the points.
  const auto hits = render->RaycastEach(pixels);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    GameObject* top = hits[i].empty() ? nullptr : &hits[i].front().graphic->GetGameObject();
    if (TapTaker(top) != candidates[i]) continue;
    result.push_back({candidates[i]->GetGameObject().Name(), pixels[i], candidates[i]});
  }
  return result;
}

}  // namespace Palvenor::Engine
