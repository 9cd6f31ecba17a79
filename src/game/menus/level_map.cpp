/*
 * Builds the level buttons from one template, paints each from the stored progress and hides the
 * pictures of those scrolled out of range. LevelList makes the copies, lays them along the path
 * and refreshes them; a refresh waits for the end of the frame before it centres the view and
 * culls, because both need finished rectangles. ScrollTresholdEvent thins scroll positions out
 * into an event for larger moves. A press runs a coroutine on the button that records the level
 * and opens a popup.
 */
#include "game/menus/level_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "game/core/alert_popup.hpp"
#include "game/core/base_scene.hpp"
#include "game/core/popup.hpp"
#include "game/core/state_manager.hpp"
#include "game/core/texts.hpp"
#include "game/menus/level_map_path.hpp"
#include "game/model/file_utils.hpp"
#include "game/player/player_keys.hpp"
#include "game/player/puzzle_match_manager.hpp"

namespace Palvenor::Game {

using Common::PlayerKeys::StoredInt;
using Common::PlayerKeys::StoredNextLevel;

namespace {

constexpr const char* kConfiguration = "game_configuration";

// A reference that is unset or whose object is gone is skipped, so a button may lack any of these
// parts.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (auto* o = object.TryGet()) o->SetActive(shown);
}
template <class C>
void SetShown(const Engine::Ref<C>& component, bool shown) {
  if (auto* c = component.TryGet()) c->GetGameObject().SetActive(shown);
}

}  // namespace

// ---- LevelButton

void LevelButton::Start() {
  // A button that starts before the map is built has nothing to paint yet; LevelList::Start
  // updates them all once Build is done.
  if (auto* map = list.TryGet(); map && map->built) UpdateState(StoredNextLevel());
}

bool LevelButton::PaysChest(int storedNextLevel) const {
  auto* map = list.TryGet();
  if (!map) return false;
  const auto& rewards = map->config.levelRewards;
  // Only a level not yet won can still pay. With a stored next level of 5, rewards configured for
  // 5 and 8 show a chest and one for 3 does not.
  return numLevel >= storedNextLevel &&
         std::any_of(rewards.begin(), rewards.end(),
                     [this](const auto& reward) { return reward.level == numLevel; });
}

void LevelButton::ShowStars(bool shown) {
  for (auto* star : {&star1, &star2, &star3}) SetShown(*star, shown);
}

void LevelButton::UpdateState(int nextLevel) {
  const std::string number = std::to_string(numLevel);
  if (auto* text = numLevelTextBlue.TryGet()) text->SetText(number);
  if (auto* text = numLevelTextPink.TryGet()) text->SetText(number);
  // A 0 would match no button and leave the whole map locked; raised to 1, it makes level 1 the
  // current one.
  nextLevel = std::max(nextLevel, 1);
  auto* image = buttonImage.TryGet();

  // The current look does not touch the two number labels, so a button that was locked until now
  // keeps its blue number.
  if (numLevel == nextLevel) {
    if (image) image->SetSprite(currentButtonSprite);
    ShowStars(false);
    SetShown(shineAnimation, true);
    SetShown(lockIcon, false);
  } else if (numLevel < nextLevel) {
    SetShown(shineAnimation, false);
    if (image) image->SetSprite(playedButtonSprite);
    SetShown(numLevelTextBlue, false);
    SetShown(numLevelTextPink, true);
    ShowStars(true);
    SetShown(lockIcon, false);
    const int stars = StoredInt(fmt::format("level_stars_{}", numLevel));
    // Values outside 1 to 3 light nothing. With 2 stored, the first two stars turn yellow and the
    // third grey.
    const int lit = stars >= 1 && stars <= 3 ? stars : 0;
    const std::array<Engine::Image*, 3> images{star1.TryGet(), star2.TryGet(), star3.TryGet()};
    for (int i = 0; i < 3; ++i)
      if (images[i]) images[i]->SetSprite(i < lit ? yellowStarSprite : greyStarSprite);
  } else {
    SetShown(shineAnimation, false);
    if (image) image->SetSprite(lockedButtonSprite);
    SetShown(numLevelTextBlue, true);
    SetShown(numLevelTextPink, false);
    ShowStars(false);
    SetShown(lockIcon, true);
  }
  SetShown(RewardIcon, PaysChest(StoredNextLevel()));
}

void LevelButton::OnButtonPressed() {
  // Ignores presses while an earlier one is still opening its popup or waiting for it to end.
  if (actionStarted) return;
  actionStarted = true;
  StartLevel().Forget();
}

Engine::Task<> LevelButton::StartLevel() {
  // Whatever the popup's fate, the button takes presses again once this flow ends.
  struct Release {
    // The button may be destroyed while the flow waits, so the destructor looks it up again
    // instead of keeping a raw pointer.
    Engine::Ref<LevelButton> button;
    ~Release() {
      if (auto* b = button.TryGet()) b->actionStarted = false;
    }
  } release{Engine::Ref<LevelButton>(this)};
  actionStarted = true;

  auto* image = buttonImage.TryGet();
  // UpdateState chose this sprite, so the locked sprite's name must differ from the current and
  // played ones, or open levels would refuse presses too.
  if (image && image->SpriteName() == lockedButtonSprite) co_return;
  Core::BaseScene* scene = Core::BaseScene::FirstWithActiveCanvas(GetWorld());
  if (!scene) co_return;
  const int level = numLevel;
  if (Core::FileUtils::FileExists(fmt::format("Levels/{}", level))) {
    // Recorded before the popup opens, and only when the level's file exists, so a missing level
    // leaves the last selection as it was.
    if (auto* app = Common::PuzzleMatchManager::instance.TryGet()) app->lastSelectedLevel = level;
    auto popup = co_await scene->OpenPopupAsync<Core::Popup>(kStartLevelPopup);
    co_await popup->ExecuteDialog();
  } else {
    auto alert = co_await scene->OpenPopupAsync<Popups::AlertPopup>(Popups::AlertPopup::kTemplate);
    alert->SetText(Tr(texts::MissingLevel));
    co_await alert->ExecuteDialog();
  }
}

// Switches the object that carries the button's image, not the labels on their own.
void LevelButton::SetTextState(bool visible) {
  SetShown(buttonImage, visible);
}

// ---- LevelList

void LevelList::Start() {
  // Has to come first, since the refresh walks the list of buttons it fills. After that the
  // refresh is tied to the levels state and also run once directly.
  Build();
  if (auto* states = StateManager::Instance.TryGet())
    if (auto* levels = states->GetByName(StateManager::kLevels))
      levels->onEnable.AddPersistent(*this, &LevelList::UpdateLevelButtons);
  UpdateLevelButtons();
}

void LevelList::Build() {
  if (built) return;
  config = Core::FileUtils::LoadJsonFile<Common::GameConfiguration>(kConfiguration);
  auto* original = LevelButtonTemplate.TryGet();
  // Without a template the map stays unbuilt, with no buttons to refresh.
  if (!original) return;
  buttons.push_back(LevelButtonTemplate);
  original->list = Engine::Ref<LevelList>(this);
  auto& templateObject = original->GetGameObject();
  templateObject.SetName(fmt::format("Level{}", original->numLevel));
  std::vector<Engine::GameObject*> objects{&templateObject};
  // The template itself serves as level 1, so copies start at 2: a count of 3 adds Level2 and
  // Level3, and a count of 1 adds none.
  for (int level = 2; level <= config.levelsCount; ++level) {
    auto& copy = GetWorld().Instantiate(templateObject, templateObject.Parent());
    copy.SetName(fmt::format("Level{}", level));
    auto* button = copy.GetComponent<LevelButton>();
    // Each copy needs its own number, as its look, its stars, its chest and the level file it
    // opens all go by it.
    button->numLevel = level;
    button->list = Engine::Ref<LevelList>(this);
    buttons.emplace_back(button);
    objects.push_back(&copy);
  }
  if (auto* path = GetGameObject().GetComponentInChildren<LevelMapPath>(true)) path->Lay(objects);
  // Set last, because LevelButton::Start takes it as the sign that the button may paint itself.
  built = true;
}

void LevelList::UpdateLevelButtons() {
  const int nextLevel = StoredNextLevel();
  for (const auto& button : buttons)
    if (auto* b = button.TryGet()) b->UpdateState(nextLevel);
  // Left to run on its own, so the caller does not wait for the view to move.
  ShowCurrentLevelWhenLaidOut().Forget();
}

// Falls back to the last button still alive when no number matches: with 50 levels and a next
// level of 51, that is button 50. Null means no button is left.
LevelButton* LevelList::CurrentButton() const {
  const int nextLevel = std::max(StoredNextLevel(), 1);
  LevelButton* last = nullptr;
  for (const auto& button : buttons) {
    auto* b = button.TryGet();
    if (!b) continue;
    if (b->numLevel == nextLevel) return b;
    last = b;
  }
  return last;
}

void LevelList::ShowCurrentLevel() {
  auto* view = scrollRect.TryGet();
  auto* current = CurrentButton();
  if (view && current) view->CenterOn(current->GetGameObject());
}

Engine::Task<> LevelList::ShowCurrentLevelWhenLaidOut() {
  // The screen's rectangles are known once a frame has laid them out.
  co_await Engine::EndOfFrame(DestroyToken());
  // Centring comes before culling, which has to judge the buttons at the view's new position.
  ShowCurrentLevel();
  OnScrollPositionChange();
}

namespace {

// True when any corner of the world rectangle, drawn by a canvas with that mapping to pixels,
// lies on the screen or within four screen widths to its right.
bool AnyCornerShown(const Engine::Rect& rect, const Engine::Affine2& toPixels,
                    Engine::ImageSize screen) {
  const std::array<glm::vec2, 4> corners{glm::vec2{rect.x, rect.y},
                                         glm::vec2{rect.x + rect.width, rect.y},
                                         glm::vec2{rect.x, rect.y + rect.height},
                                         glm::vec2{rect.x + rect.width, rect.y + rect.height}};
  // Counted from the left edge: on a screen 1000 pixels wide, x may run from 0 up to but not
  // including 5000, while y must stay within the screen's own height.
  const float right = static_cast<float>(5 * screen.width);
  const auto bottom = static_cast<float>(screen.height);
  // One corner is enough, so a button cut by the left edge keeps its picture through its right
  // corners, and one wholly to the left loses it.
  return std::any_of(corners.begin(), corners.end(), [&](glm::vec2 corner) {
    const glm::vec2 p = toPixels.Apply(corner);
    return p.x >= 0 && p.x < right && p.y >= 0 && p.y < bottom;
  });
}

// The canvas that draws an object, and whether a rectangle it draws is shown. The map's buttons
// share their parent, so the canvas above that parent and its mapping to pixels are looked up
// once rather than for every button.
class CanvasLookup {
 public:
  explicit CanvasLookup(const Engine::RenderSystem* render) : render_(render) {}

  // The canvas at or above the object, searching only up to the parent it shares with others;
  // none without a render system.
  const Engine::Canvas* Of(const Engine::GameObject& object, const Engine::GameObject* shared) {
    if (!render_) return nullptr;
    const Engine::GameObject* go = &object;
    // The shared parent itself is not examined here, so a canvas on the button or its image takes
    // precedence over the shared one.
    for (; go && go != shared; go = go->Parent())
      if (auto* canvas = go->GetComponent<Engine::Canvas>()) return canvas;
    if (!go) return nullptr;  // the top, with no canvas on the way
    // A null shared parent never gets this far, since the walk then ends at the top and returns
    // above. A failed search is remembered too and not repeated for the next button.
    if (shared != shared_) {
      shared_ = shared;
      sharedCanvas_ = shared->GetComponentInParent<Engine::Canvas>();
    }
    return sharedCanvas_;
  }

  // For a canvas that Of gave.
  bool Shows(const Engine::Canvas& canvas, const Engine::Rect& worldRect) {
    // Buttons in a row on the same canvas reuse one mapping. The render system is set here,
    // because Of yields no canvas without one.
    if (&canvas != mapped_) {
      mapped_ = &canvas;
      toPixels_ = render_->CanvasToPixels(canvas);
    }
    return AnyCornerShown(worldRect, toPixels_, render_->OutputSize());
  }

 private:
  // The cached pointers and mapping are not checked for later changes, so a lookup should serve a
  // single pass, as in OnScrollPositionChange, and not be kept between frames.
  const Engine::RenderSystem* render_;
  const Engine::GameObject* shared_ = nullptr;
  const Engine::Canvas* sharedCanvas_ = nullptr;
  const Engine::Canvas* mapped_ = nullptr;
  Engine::Affine2 toPixels_;
};

}  // namespace

void LevelList::OnScrollPositionChange() {
  CanvasLookup canvases(GetWorld().GetSystem<Engine::RenderSystem>());
  for (const auto& button : buttons) {
    auto* b = button.TryGet();
    if (!b) continue;
    auto* image = b->GetButtonImage().TryGet();
    if (!image) continue;
    const Engine::Canvas* canvas = canvases.Of(image->GetGameObject(), b->GetGameObject().Parent());
    // With no canvas or no render system the position can't be judged, and the picture stays
    // shown. Hidden images are tested as well, which is how they come back when scrolled into
    // range.
    b->SetTextState(!canvas || canvases.Shows(*canvas, image->GetTransform().WorldRect()));
  }
}

bool LevelList::isFullyVisible(const Engine::Image& image) const {
  auto* render = GetWorld().GetSystem<Engine::RenderSystem>();
  auto* canvas = image.GetGameObject().GetComponentInParent<Engine::Canvas>();
  // The same fallback as in the culling: what can't be measured counts as visible.
  if (!render || !canvas) return true;
  return AnyCornerShown(image.GetTransform().WorldRect(), render->CanvasToPixels(*canvas),
                        render->OutputSize());
}

// ---- ScrollTresholdEvent

void ScrollTresholdEvent::Start() {
  auto* app = Common::PuzzleMatchManager::instance.TryGet();
  const int levels = app ? app->gameConfig.levelsCount : 0;
  // Comes to 2 / levels: 40 levels give 1 / 10 * 0.5 = 0.05. A count of 0 divides to infinity,
  // which no move exceeds, so the event is then never raised.
  magnitudeMinForLevelScroll = 1.f / (static_cast<float>(levels) * 0.25f) * 0.5f;
}

void ScrollTresholdEvent::OnScrollViewPositionChanged(glm::vec2 position) {
  // Measured from the position of the last raise, not of the last call, so small steps add up: at
  // a threshold of 0.05, three moves of 0.02 in one direction raise the event on the third.
  const glm::vec2 moved = position - lastUpdatedPosition;
  if (std::sqrt(moved.x * moved.x + moved.y * moved.y) <= magnitudeMinForLevelScroll) return;
  onScrollPositionChange.Invoke();
  lastUpdatedPosition = position;
}

}  // namespace Palvenor::Game
