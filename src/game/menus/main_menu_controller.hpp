#pragma once
// The menu's pager between the home screen and the level map: it remembers the page shown and
// turns to another when a tab asks. It follows the pager's page at every activation, so a swipe
// made after the menu came back from level play is still heard.

#include "engine/reactive/reactive.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/paged_view.hpp"
#include "engine/ui/transient.hpp"

namespace Palvenor::Game {

class MainMenuController : public Engine::Component {
  LUMI_COMPONENT(MainMenuController)
 public:
  Engine::Ref<Engine::PagedView> scrollSnapBehaviour;
  int currentTabState = 0;

  void OnScrollToPage(int page) { currentTabState = page; }
  // Glides to the page unless it is the one shown already.
  void ChangePage(int to);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Transient<bool> activatedBefore_;
  Engine::Transient<Engine::Subscription> pageChanged_;
};

}  // namespace Palvenor::Game
