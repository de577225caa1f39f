#pragma once

#include "engine/common/ky_string.h"

namespace KyC {

struct KyCodePage {
  KyString (*fromUTF8)(const KyString&);
  KyString (*toUTF8)(const KyString&);
};

class KyUtility {
 public:
  static KyString UTF8ToDefaultString(const KyString& text) {
    return codePage_ ? codePage_->fromUTF8(text) : text;
  }
  static KyString DefaultToUTF8String(const KyString& text) {
    return codePage_ ? codePage_->toUTF8(text) : text;
  }

  // The default code page is UTF-8 itself (null) on every platform. Another one shows which members convert.
  static void SetDefaultCodePage(const KyCodePage* codePage) { codePage_ = codePage; }

 private:
  static inline const KyCodePage* codePage_ = nullptr;
};

}  // namespace KyC
