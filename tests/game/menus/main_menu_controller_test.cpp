/*
 * Drives the menu controller against a paged view of two screen-wide pages and counts the glides
 * that start. The fixture joins the two before the menu's object goes active. The test then turns
 * pages from both sides, by ChangePage on the controller and GoToPage on the pager, and checks
 * that the glide count and currentTabState keep up.
 */
#include "game/menus/main_menu_controller.hpp"

#include <gtest/gtest.h>

#include "../../engine/ui_screen.hpp"

namespace Palvenor::Game {
namespace {

using Engine::Testing::Screen;

// Two screen-wide pages under the menu's controller.
struct MenuPager : Screen {
  MenuPager() {
    auto& view = Area("Pager", {0, 0, 1080, 1700});
    pager = &view.AddComponent<Engine::PagedView>();
    pager->vertical = false;
    auto& pages = Area("Pages", {0, 0, 2160, 1700}, &view, false, {0, 0.5f});
    pager->content = pages;
    Area("Home", {0, 0, 1080, 1700}, &pages);
    Area("Map", {1080, 0, 1080, 1700}, &pages);
    pager->onGlideStarted.AddListener([this](int) { ++glides; });
    auto& object = world.CreateObject("Menu");
    // Inactive while the controller is added, so its pager is already set when activation runs.
    object.SetActive(false);
    menu = &object.AddComponent<MainMenuController>();
    menu->scrollSnapBehaviour = pager;
    object.SetActive(true);
    Frame();
  }
  Engine::PagedView* pager;
  MainMenuController* menu;
  int glides = 0;
};

TEST(MainMenuController, GlidesOnlyToAnotherPageAndFollowsSwipesAfterEveryReturn) {
  MenuPager screen;
  screen.menu->ChangePage(0);
  EXPECT_EQ(screen.glides, 0) << "the page shown already";
  screen.menu->ChangePage(1);
  screen.Wait(Engine::PagedView::kGlideSeconds + 0.1);
  EXPECT_EQ(screen.glides, 1);
  EXPECT_EQ(screen.pager->CurrentPage(), 1);

  // Level play hides the menu and brings it back; a swipe home is still heard.
  screen.menu->GetGameObject().SetActive(false);
  screen.menu->GetGameObject().SetActive(true);
  EXPECT_EQ(screen.menu->currentTabState, 1);
  screen.pager->GoToPage(0);
  EXPECT_EQ(screen.menu->currentTabState, 0);
  screen.Wait(Engine::PagedView::kGlideSeconds + 0.1);
  screen.menu->ChangePage(1);
  // One glide for each turn: to page 1, back to 0, to 1 again. A controller still holding tab 1
  // could take this last call for the page shown.
  EXPECT_EQ(screen.glides, 3) << "the tab to the map turns the page again";
}

}  // namespace
}  // namespace Palvenor::Game
