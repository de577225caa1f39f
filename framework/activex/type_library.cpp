#include "framework/activex/type_library.h"

#include "platform/windows/module.h"

namespace FB::ActiveX {
namespace {

GUID IdOf(ITypeInfo& type) {
  TYPEATTR* attributes = nullptr;
  if (FAILED(type.GetTypeAttr(&attributes))) return GUID_NULL;
  const GUID id = attributes->guid;
  type.ReleaseTypeAttr(attributes);
  return id;
}

// The library's first class that is a control, or the first that is not.
Held<ITypeInfo> ClassOf(ITypeLib& library, bool control) {
  for (UINT i = 0, count = library.GetTypeInfoCount(); i < count; ++i) {
    ITypeInfo* found = nullptr;
    if (FAILED(library.GetTypeInfo(i, &found))) continue;
    Held<ITypeInfo> type(found);
    TYPEATTR* attributes = nullptr;
    if (FAILED(type->GetTypeAttr(&attributes))) continue;
    const bool matches = attributes->typekind == TKIND_COCLASS &&
                         ((attributes->wTypeFlags & TYPEFLAG_FCONTROL) != 0) == control;
    type->ReleaseTypeAttr(attributes);
    if (matches) return type;
  }
  return nullptr;
}

// The interface that the class implements by default, as its source of events or not.
GUID DefaultInterfaceOf(ITypeInfo& type, bool source) {
  const INT wanted = source ? IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE : IMPLTYPEFLAG_FDEFAULT;
  TYPEATTR* attributes = nullptr;
  if (FAILED(type.GetTypeAttr(&attributes))) return GUID_NULL;
  const UINT count = attributes->cImplTypes;
  type.ReleaseTypeAttr(attributes);
  for (UINT i = 0; i < count; ++i) {
    INT flags = 0;
    HREFTYPE reference = 0;
    ITypeInfo* found = nullptr;
    if (FAILED(type.GetImplTypeFlags(i, &flags)) || flags != wanted ||
        FAILED(type.GetRefTypeOfImplType(i, &reference)) || FAILED(type.GetRefTypeInfo(reference, &found)))
      continue;
    const Held<ITypeInfo> implemented(found);
    if (const GUID id = IdOf(*implemented); id != GUID_NULL) return id;
  }
  return GUID_NULL;
}

}  // namespace

Held<ITypeLib> LoadOwnTypeLibrary() {
  ITypeLib* library = nullptr;
  LoadTypeLibEx(Platform::ModulePath().c_str(), REGKIND_NONE, &library);
  return Held<ITypeLib>(library);
}

GUID ControlClassOf(ITypeLib& library) {
  const Held<ITypeInfo> control = ClassOf(library, true);
  return control ? IdOf(*control) : GUID_NULL;
}

const GUID& OwnControlClass() {
  static const GUID control = [] {
    const Held<ITypeLib> library = LoadOwnTypeLibrary();
    return library ? ControlClassOf(*library) : GUID_NULL;
  }();
  return control;
}

Held<ITypeInfo> OwnControlType() {
  const Held<ITypeLib> library = LoadOwnTypeLibrary();
  ITypeInfo* type = nullptr;
  if (library) library->GetTypeInfoOfGuid(OwnControlClass(), &type);
  return Held<ITypeInfo>(type);
}

const GUID& OwnEventSource() {
  static const GUID source = [] {
    const Held<ITypeInfo> type = OwnControlType();
    return type ? DefaultInterfaceOf(*type, true) : GUID_NULL;
  }();
  return source;
}

const GUID& OwnControlInterface() {
  static const GUID control = [] {
    const Held<ITypeInfo> type = OwnControlType();
    return type ? DefaultInterfaceOf(*type, false) : GUID_NULL;
  }();
  return control;
}

// The default interface of the library's other class, that of the script objects.
const GUID& OwnScriptObjectInterface() {
  static const GUID scriptObject = [] {
    const Held<ITypeLib> library = LoadOwnTypeLibrary();
    const Held<ITypeInfo> other = library ? ClassOf(*library, false) : nullptr;
    return other ? DefaultInterfaceOf(*other, false) : GUID_NULL;
  }();
  return scriptObject;
}

}  // namespace FB::ActiveX
