/*
 * Turns pages by shifting the content sideways until a page's centre meets the view's. The start,
 * tab taps and releases all meet in GoToPage, which announces the new page before the content
 * moves, then jumps or glides. The base class measures the speed of a drag, and OnReleased uses it
 * to choose the page. TabBar follows the pager through onPageChanged and holds its subscriptions
 * only while it is enabled.
 */
#include "engine/ui/paged_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.hpp"

namespace Palvenor::Engine {

namespace {
// A page this close (units) to its place needs no glide.
constexpr float kOnPageDistance = 0.5f;
}  // namespace

PagedView::PagedView() {
  horizontal = true;
  vertical = false;
  inertia = false;  // a released pager glides to a page instead
}

std::vector<const Transform*> PagedView::Pages() const {
  std::vector<const Transform*> pages;
  if (!content) return pages;
  for (auto& child : content->Children())
    if (child->IsAlive() && child->ActiveSelf()) pages.push_back(&child->GetTransform());
  return pages;
}

// A positive shift moves the content right. With the view's centre at 500 and the page's at 1500
// the shift is -1000.
float PagedView::ShiftTo(const Transform& page) const {
  return ViewBounds().Center().x - BoundsOf(page).Center().x;
}

void PagedView::SetPage(int page) {
  // Gliding back to the same page after a short drag raises no event.
  if (page == *page_) return;
  *page_ = page;
  onPageChanged.Invoke(page);
}

void PagedView::GoToPage(int page, bool animated) {
  auto pages = Pages();
  if (pages.empty()) return;
  page = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
  // A glide still running would go on writing the content's position against the new move.
  glide_->Kill();
  StopMovement();
  float shift = ShiftTo(*pages[page]);
  SetPage(page);
  glm::vec2 from = ContentPosition();
  glm::vec2 to = from + glm::vec2{shift, 0};
  if (!animated || std::abs(shift) < kOnPageDistance) {
    SetContentPosition(to);
    return;
  }
  onGlideStarted.Invoke(page);
  auto setter = [this, from, to](float t) { SetContentPosition(from + (to - from) * t); };
  *glide_ = GetWorld().Tweens().Value(0, 1, kGlideSeconds, setter, this).SetEase(Ease::OutCubic);
}

int PagedView::PageAfterRelease() const {
  auto pages = Pages();
  float speed = Velocity().x;
  int nearest = 0, ahead = -1;
  float nearestDistance = std::numeric_limits<float>::max();
  float aheadDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    float shift = ShiftTo(*pages[i]);
    if (std::abs(shift) < nearestDistance) {
      nearestDistance = std::abs(shift);
      nearest = i;
    }
    // Content flung left brings on the pages to the right: those it must shift further left to.
    bool thatWay = speed < 0 ? shift < -kOnPageDistance : shift > kOnPageDistance;
    if (thatWay && std::abs(shift) < aheadDistance) {
      aheadDistance = std::abs(shift);
      ahead = i;
    }
  }
  // Speed -900 with shifts 300, -700 and -1700 gives page 1, the closest one ahead; at -500 the
  // nearest, page 0, wins. A flick past the last page finds none ahead and falls back to the
  // nearest.
  return std::abs(speed) >= kFlickSpeed && ahead >= 0 ? ahead : nearest;
}

void PagedView::OnReleased() {
  // The page is chosen first, because Rest clears the speed the choice depends on. Rest also keeps
  // Update from moving the content during the glide.
  int page = PageAfterRelease();
  Rest();
  GoToPage(page, true);
}

void PagedView::OnInitializePotentialDrag(PointerEvent& event) {
  glide_->Kill();  // the finger catches the page where it is
  ScrollRect::OnInitializePotentialDrag(event);
}

void PagedView::Start() {
  GoToPage(startingPage, false);
  PlaceOnceLaidOut().Forget();
}

Task<> PagedView::PlaceOnceLaidOut() {
  // Pages laid out by a layout group have their places only after this frame's layout.
  co_await EndOfFrame(DestroyToken());
  if (!IsDragging() && !glide_->IsActive()) GoToPage(*page_, false);
}

void PagedView::OnDisable() {
  glide_->Kill(true);  // arrive rather than stay between pages
  ScrollRect::OnDisable();
}

// ---- Tab bar

void TabBar::Start() {
  *started_ = true;
  Listen();
}

void TabBar::OnEnable() {
  // Before Start has run this does nothing, since Start listens itself; a second subscription
  // would handle each tap twice.
  if (*started_) Listen();
}

void TabBar::Listen() {
  if (!pager) return;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i].button) continue;
    int page = static_cast<int>(i);
    subscriptions_->push_back(tabs[i].button->onClick.Subscribe(this, [this, page] {
      if (pager) pager->GoToPage(page, true);
    }));
  }
  subscriptions_->push_back(pager->onPageChanged.Subscribe(this, [this](int page) { Show(page); }));
  // The event reports changes only, so the page already current is read here.
  Show(pager->CurrentPage());
}

void TabBar::OnDisable() {
  for (Subscription& s : *subscriptions_) s.Dispose();
  subscriptions_->clear();
}

void TabBar::Show(int page) {
  *chosen_ = page;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    bool chosen = static_cast<int>(i) == page;
    if (tabs[i].chosenLook) tabs[i].chosenLook->SetActive(chosen);
    if (tabs[i].idleLook) tabs[i].idleLook->SetActive(!chosen);
  }
}

}  // namespace Palvenor::Engine
