#pragma once

#include <functional>
#include <string>

#include "framework/npapi/npapi.h"

namespace FB::Npapi {

// The browser's functions, as its NP_Initialize gave them. An entry beyond the end of the browser's own
// table is null.
const NPNetscapeFuncs& Browser();
NPError TakeBrowser(const NPNetscapeFuncs* given);

// The name of a string identifier; empty for a number.
std::string NameOf(NPIdentifier name);

// A copy of `text` in the browser's memory, which the browser frees.
NPUTF8* BrowserCopy(std::string_view text);

// Runs `work` on the browser's thread once the browser gets to it; callable from any thread.
void CallOnBrowserThread(NPP npp, std::function<void()> work);

}  // namespace FB::Npapi
