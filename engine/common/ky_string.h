#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace KyC {

// Text in the default code page. It ends at the first NUL of what it is made from.
class KyString {
 public:
  KyString() = default;
  KyString(const char* text) : text_(text) {}
  KyString(const std::string& text) : KyString(std::string_view(text)) {}
  explicit KyString(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

  const char* Cstr() const { return text_.c_str(); }
  const std::string& Bytes() const { return text_; }
  bool IsEmpty() const { return text_.empty(); }

  friend KyString operator+(const KyString& a, const KyString& b) { return a.text_ + b.text_; }
  friend bool operator==(const KyString& a, const KyString& b) { return a.text_ == b.text_; }
  friend bool operator<(const KyString& a, const KyString& b) { return a.text_ < b.text_; }

 private:
  std::string text_;
};

// The text with its ASCII capitals made small, as names of files, hosts and SQL are compared.
inline std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace KyC
