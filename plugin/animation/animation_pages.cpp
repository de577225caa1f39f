/*
 * Binds animation pages and their collection to the names that scripts use. Names and paths from
 * scripts go through FromScript before the engine sees them. Pages, time lines and break points
 * that a script holds are added through HandOver, which gets the parent, the script's wrapper and
 * a callback that does the adding, and whose answer goes back to the script.
 */
#include "plugin/animation/animation_pages.h"

#include <cmath>
#include <limits>

#include "plugin/animation/time_line.h"
#include "plugin/binding/hand_over.h"
#include "plugin/binding/text.h"

namespace {

using namespace KyC;
using Page = KyAnimationPage;
using Pages = KyAnimationPages;
using PageWrapper = boost::shared_ptr<KyAAnimationPage>;
using LineWrapper = boost::shared_ptr<KyAAniObjTimeLine>;
using PointWrapper = boost::shared_ptr<KyAAniBreakPoint>;

KyString FromScript(const KyString& text) { return KyUtility::UTF8ToDefaultString(text); }

// Null for the empty name, whatever the code page makes of it; a wrapper that holds nothing if the collection
// made no page.
std::optional<AlwaysWrapped<KyAAnimationPage>> AddAnimationPage(Pages& pages, const KyString& name) {
  if (name.IsEmpty()) return std::nullopt;
  return AlwaysWrapped<KyAAnimationPage>{pages.AddAnimationPage(FromScript(name))};
}

// The page itself is handed over, not a copy. The callback gets its owner by reference and passes
// it on as it is, so the engine's Add works on the owner itself.
PageWrapper Add(KyAAnimationPages& self, PageWrapper page) {
  return HandOver(self.Get(), std::move(page), [](Pages& pages, auto& owner) { return pages.Add(owner); });
}

PageWrapper InsertAt(KyAAnimationPages& self, std::int32_t index, PageWrapper page) {
  return HandOver(self.Get(), std::move(page),
                  [&](Pages& pages, auto& owner) { return pages.InsertAt(index, owner); });
}

// Toward zero, within an int's range.
int Truncated(float count) {
  // NaN has to go first: std::clamp would let it through, and converting it to int is undefined.
  if (std::isnan(count)) return 0;
  // Clamped as double, because a float can't hold 2,147,483,647 and would round that limit up to
  // 2,147,483,648, which doesn't fit an int. So 2.9 gives 2, -2.9 gives -2 and 1e10 gives
  // 2,147,483,647.
  return static_cast<int>(std::clamp(double{count}, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

// A float holds every whole number only up to 16,777,216, so a larger count may read back rounded.
float GetRepeatCount(Page& page) { return static_cast<float>(page.GetRepeatCount()); }
void SetRepeatCount(Page& page, float count) { page.SetRepeatCount(Truncated(count)); }
void SetName(Page& page, const KyString& name) { page.SetName(FromScript(name)); }
bool SaveAs(Page& page, const KyString& path) { return page.SaveAs(FromScript(path)); }

// One body for the three ways to add a line: kAdd is the Page method to call, fixed where Declare
// names it, so the handing over can't differ between them.
template <auto kAdd>
LineWrapper AddTimeLine(KyAAnimationPage& self, LineWrapper line) {
  return HandOver(self.Get(), line, [](Page& page, auto& owner) { return (page.*kAdd)(owner); });
}

PointWrapper AddBreakPoint(KyAAnimationPage& self, PointWrapper point) {
  return HandOver(self.Get(), std::move(point),
                  [](Page& page, auto& owner) { return page.AddBreakPoint(owner); });
}

}  // namespace

// Length is given a getter alone, so a script's write to it can't reach the collection.
void KyAAnimationPages::Declare(Names& names) {
  names.WriteIgnored("Length", &Pages::GetCount)
      .Method("AddAnimationPage", &AddAnimationPage)
      .Method("Add", &Add)
      .Method("InsertAt", &InsertAt)
      .Method("RemoveAt", &Pages::RemoveAt)
      .Method("RemoveAll", &Pages::RemoveAll)
      .Method("GetAt", &Pages::GetAt)
      .Method("MoveUp", &Pages::MoveUp)
      .Method("MoveDown", &Pages::MoveDown)
      .Method("MoveTo", &Pages::MoveTo);
}

void KyAAnimationPage::Declare(Names& names) {
  // Shared by RepeatCount, FrameCount and CurFrame, so a change here changes all three. FPS and
  // Active have values of their own.
  const FB::WhenAbsent one(1.0);
  names.WriteIgnored("BreakPointCount", &Page::GetBreakPointCount)
      .WriteIgnored("ObjTimeLineCount", &Page::GetObjTimeLineCount)
      .Property("Name", &Page::GetName, &SetName)
      .Property("RepeatCount", &GetRepeatCount, &SetRepeatCount, one)
      .Property("FrameCount", &Page::GetFrameCount, &Page::SetFrameCount, one)
      .Property("CurFrame", &Page::GetCurFrame, &Page::SetCurFrame, one)
      .Property("FPS", &Page::GetFPS, &Page::SetFPS, FB::WhenAbsent(60.0))
      .Property(
          "Active", &Page::IsActive, [](Page& page, bool active) { page.SetActive(active); },
          FB::WhenAbsent(true))
      .WriteIgnored("Playing", &Page::IsPlaying)
      .WriteIgnored("ID", &Page::GetID)
      .Method("RePlay", &Page::RePlay)
      .Method("Play", &Page::Play)
      .Method("Stop", &Page::Stop)
      .Method("Pause", &Page::Pause)
      .Method("Save", &Page::Save)
      .Method("SaveAs", &SaveAs)
      .Method("AddBreakPoint", &AddBreakPoint)
      .Method("RemoveBreakPointAt", &Page::RemoveBreakPointAt)
      .Method("RemoveTailBreakPoint", &Page::RemoveTailBreakPoint)
      .Method("AddObjTimeLine", &AddTimeLine<&Page::AddObjTimeLine>)
      .Method("AddObjTimeLineToTail", &AddTimeLine<&Page::AddObjTimeLineToTail>)
      .Method("AddObjTimeLineToHead", &AddTimeLine<&Page::AddObjTimeLineToHead>)
      .Method("RemoveObjTimeLineAt", &Page::RemoveObjTimeLineAt)
      .Method("RemoveTailObjTimeLine", &Page::RemoveTailObjTimeLine)
      .Method("RemoveHeadObjTimeLine", &Page::RemoveHeadObjTimeLine)
      .Method("RemoveAllObjTimeLines", &Page::RemoveAllObjTimeLines)
      .Method("GetObjTimeLineAt", &Page::GetObjTimeLineAt)
      .Method("GetTailObjTimeLine", &Page::GetTailObjTimeLine)
      .Method("GetHeadObjTimeLine", &Page::GetHeadObjTimeLine);
}
