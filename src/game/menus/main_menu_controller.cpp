#include "game/menus/main_menu_controller.hpp"

namespace Palvenor::Game {

void MainMenuController::OnEnable() {
  auto* pager = scrollSnapBehaviour.TryGet();
  if (!pager) return;
  // The first time the pager may not have placed itself yet; later it knows where it stands.
  currentTabState = *activatedBefore_ ? pager->CurrentPage() : pager->startingPage;
  *activatedBefore_ = true;
  *pageChanged_ = pager->onPageChanged.Subscribe(this, [this](int page) { OnScrollToPage(page); });
}

void MainMenuController::OnDisable() {
  pageChanged_->Dispose();
}

void MainMenuController::ChangePage(int to) {
  if (to == currentTabState) return;
  currentTabState = to;
  if (auto* pager = scrollSnapBehaviour.TryGet()) pager->GoToPage(to, true);
}

}  // namespace Palvenor::Game
