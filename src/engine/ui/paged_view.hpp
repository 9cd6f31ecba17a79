#pragma once
// A sideways pager, such as the home screen's: the content's active children are its pages. Let
// go after a drag, it glides to the nearest page, or on a flick to the next page that way. The
// TabBar under it shows which page is current and turns to a page when its tab is tapped.

#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"

namespace Palvenor::Engine {

class PagedView : public ScrollRect {
  LUMI_COMPONENT(PagedView)
 public:
  // A release at this speed or more (units a second) is a flick and turns a page.
  static constexpr float kFlickSpeed = 800;
  static constexpr double kGlideSeconds = 0.3;

  PagedView();

  int startingPage = 0;
  // The new page, as soon as the view heads for it.
  Event<int> onPageChanged;
  // The page a glide heads for, when it starts (a sound belongs here).
  Event<int> onGlideStarted;

  int CurrentPage() const { return *page_; }
  int PageCount() const { return static_cast<int>(Pages().size()); }
  // Turns to the page (clamped into the pages there are), gliding or at once.
  void GoToPage(int page, bool animated = true);

  void OnInitializePotentialDrag(PointerEvent& event) override;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnReleased() override;

 private:
  std::vector<const Transform*> Pages() const;
  // How far the content must move sideways for the page's centre to meet the view's.
  float ShiftTo(const Transform& page) const;
  int PageAfterRelease() const;
  void SetPage(int page);
  Task<> PlaceOnceLaidOut();

  Transient<int> page_;
  Transient<Tween> glide_;
};

class TabBar : public Component {
  LUMI_COMPONENT(TabBar)
 public:
  struct Tab {
    Ref<Button> button;
    Ref<GameObject> chosenLook;  // shown while its page is current
    Ref<GameObject> idleLook;    // shown otherwise
  };
  Ref<PagedView> pager;
  std::vector<Tab> tabs;  // tab i turns to page i

  int ChosenTab() const { return *chosen_; }

 protected:
  // Listening starts once set up: from the first frame, then at every enabling.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void Show(int page);

  Transient<bool> started_;
  Transient<std::vector<Subscription>> subscriptions_;
  Transient<int> chosen_;
};

}  // namespace Palvenor::Engine
