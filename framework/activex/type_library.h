#pragma once

#include "framework/activex/com_base.h"

namespace FB::ActiveX {

// The type library among the library's own resources, or null.
Held<ITypeLib> LoadOwnTypeLibrary();

// The class of the library's one control.
GUID ControlClassOf(ITypeLib& library);

// The same, read once from the library's own type library.
const GUID& OwnControlClass();

// The control's class as the type library describes it, the interface of the events that it raises, and the
// interfaces, both built on IDispatchEx, that the control and every other script object answer to.
Held<ITypeInfo> OwnControlType();
const GUID& OwnEventSource();
const GUID& OwnControlInterface();
const GUID& OwnScriptObjectInterface();

}  // namespace FB::ActiveX
