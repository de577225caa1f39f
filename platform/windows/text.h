#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The system's wide text, from and to the UTF-8 that the rest of the code holds.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace Platform
