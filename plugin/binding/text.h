#pragma once

#include "engine/common/utility.h"
#include "framework/marshal.h"

// Engine text crosses with its bytes unchanged, unless the member is declared with kConvertText.
template <>
struct FB::Marshal<KyC::KyString> {
  static constexpr ScriptType kType{ScriptType::kString};
  static KyC::KyString Read(const variant& value) { return value.cast<std::string>(); }
  static variant Write(const KyC::KyString& text, const BrowserHostPtr&) { return text.Bytes(); }
};

inline constexpr FB::TextCodec kDefaultCodePage{
    [](const std::string& text) { return KyC::KyUtility::UTF8ToDefaultString(text).Bytes(); },
    [](const std::string& text) { return KyC::KyUtility::DefaultToUTF8String(text).Bytes(); }};

// Option of a member: its text is converted between UTF-8 and the engine's default code page.
inline constexpr const FB::TextCodec* kConvertText = &kDefaultCodePage;
