#pragma once
// The level map: one button per configured level along a path through the garden, in a view the
// player scrolls. Each button shows the current level (the next one to win), a played level with
// its stars, or a locked one, and a chest on levels that pay one when first won; pressing a
// current or played level selects it and opens the pre-level popup. The map is built once from
// the configuration and refreshed whenever the menu's "levels" state is entered; buttons scrolled
// far out of sight hide their pictures.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/task/task.hpp"
#include "engine/ui/event.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/core/developer/developer_cheats.hpp"
#include "game/model/game_configuration.hpp"

namespace Palvenor::Game {

class LevelList;

class LevelButton : public Engine::Component {
  LUMI_COMPONENT(LevelButton)
 public:
  static constexpr const char* kStartLevelPopup = "Popups/StartLevelPopup";

  int numLevel = 1;
  std::string currentButtonSprite;
  std::string playedButtonSprite;
  // Also how a press tells a locked button.
  std::string lockedButtonSprite;
  std::string yellowStarSprite;
  std::string greyStarSprite;
  Engine::Ref<Engine::GameObject> RewardIcon;
  // The culling hides this image's object.
  Engine::Ref<Engine::Image> buttonImage;
  Engine::Ref<Engine::Text> numLevelTextBlue;
  Engine::Ref<Engine::Text> numLevelTextPink;
  Engine::Ref<Engine::Image> star1;
  Engine::Ref<Engine::Image> star2;
  Engine::Ref<Engine::Image> star3;
  Engine::Ref<Engine::GameObject> shineAnimation;
  // The padlock worn by the locked look.
  Engine::Ref<Engine::GameObject> lockIcon;
  // The map the button belongs to, whose configuration names the chest levels.
  Engine::Ref<LevelList> list;
  bool actionStarted = false;

  void UpdateState(int nextLevel);
  void OnButtonPressed();
  Engine::Task<> StartLevel();
  void SetTextState(bool visible);
  Engine::Ref<Engine::Image> GetButtonImage() const { return buttonImage; }

 protected:
  void Start() override;

 private:
  bool PaysChest(int storedNextLevel) const;
  void ShowStars(bool shown);
};

class LevelList : public Engine::Component, public ILevelMap {
  LUMI_COMPONENT(LevelList)
 public:
  // The button in the template; it is level 1, and the others are its copies.
  Engine::Ref<LevelButton> LevelButtonTemplate;
  // Every button in level order, built once.
  std::vector<Engine::Ref<LevelButton>> buttons;
  // The map's own copy of the configuration, loaded when it is built.
  Common::GameConfiguration config;
  bool built = false;
  // The view that scrolls the map, brought to the current level at every refresh.
  Engine::Ref<Engine::ScrollRect> scrollRect;

  void UpdateLevelButtons() override;
  void OnScrollPositionChange();
  // True when any corner of the image lies on the screen (or within four screen widths to its
  // right, where the neighbouring pages of the menu lie).
  bool isFullyVisible(const Engine::Image& image) const;
  // Moves the view so that the current level (or the last one, once all are won) is in the
  // middle of it.
  void ShowCurrentLevel();
  LevelButton* CurrentButton() const;

 protected:
  void Start() override;

 private:
  void Build();
  Engine::Task<> ShowCurrentLevelWhenLaidOut();
};

// Raises its event when the map's scroll position has moved far enough since the last time, so
// the culling runs a few times over a long scroll and never every frame.
class ScrollTresholdEvent : public Engine::Component {
  LUMI_COMPONENT(ScrollTresholdEvent)
 public:
  Engine::Event<> onScrollPositionChange;
  float magnitudeMinForLevelScroll = 0;
  glm::vec2 lastUpdatedPosition{0, 0};

  void OnScrollViewPositionChanged(glm::vec2 position);

 protected:
  void Start() override;
};

// Builds the map page under the parent (a page of the menu's pager) and returns it.
Engine::GameObject& BuildLevelMapPage(Engine::GameObject& parent);

}  // namespace Palvenor::Game
