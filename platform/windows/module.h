#pragma once

#include <windows.h>

#include <string>

namespace Platform {

// The library that holds this code, whatever program loaded it, and its full path.
HMODULE ThisModule();
std::wstring ModulePath();

}  // namespace Platform
