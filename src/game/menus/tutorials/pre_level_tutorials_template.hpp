#pragma once
// Places the pre-level popup's two tutorials, with their cover, text cards and arrow, on a
// freshly built popup.

namespace Palvenor::Game::skin {
class Dialog;
}

namespace Palvenor::Game::Popups {

class StartLevelPopup;

void AddPreLevelTutorials(skin::Dialog& dialog, StartLevelPopup& popup);

}  // namespace Palvenor::Game::Popups
