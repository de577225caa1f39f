/*
 * Holds the settings of a label. Plain values change through Change, the style through
 * ReplaceByCopy, and Fields offers them by name to a visitor.
 */
#pragma once

#include "engine/feature/styles/label_style.h"

namespace KyC {

// A box of text that is drawn beside a geometry.
class KyLabel : public KyRecord<KyLabel> {
 public:
  bool IsVisible() const { return visible_; }
  void SetVisible(bool value) { Change(visible_, value); }
  const KyString& GetText() const { return text_; }
  void SetText(const KyString& value) { Change(text_, value); }
  const KyString& GetBKImage() const { return bkImage_; }
  void SetBKImage(const KyString& value) { Change(bkImage_, value); }
  KyLabelStyle* GetStyle() const { return Lend(style_); }
  void SetStyleCopy(const KyLabelStyle* part) { ReplaceByCopy(style_, part); }

  // The strings are what a visitor sees, independent of the members' names. A member that is not
  // listed here stays unknown to visitors.
  static void Fields(auto&& visit) {
    visit("visible", &KyLabel::visible_);
    visit("text", &KyLabel::text_);
    visit("bkImage", &KyLabel::bkImage_);
    visit("style", &KyLabel::style_);
  }

 private:
  bool visible_ = true;
  KyString text_;
  KyString bkImage_;
  KyPart<KyLabelStyle> style_ = KyPart<KyLabelStyle>::Fresh();
};

}  // namespace KyC
