#pragma once

#include "framework/activex/com_base.h"

namespace FB::ActiveX {

// The type library among the library's own resources, or null.
Held<ITypeLib> LoadOwnTypeLibrary();

// The class of the library's one control.
GUID ControlClassOf(ITypeLib& library);

}  // namespace FB::ActiveX
