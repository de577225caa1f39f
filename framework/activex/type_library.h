#pragma once

#include "framework/activex/com_base.h"

namespace FB::ActiveX {

// The type library among the library's own resources, or null.
Held<ITypeLib> LoadOwnTypeLibrary();

// The class of the library's one control.
GUID ControlClassOf(ITypeLib& library);

// The same, read once from the library's own type library.
const GUID& OwnControlClass();

}  // namespace FB::ActiveX
