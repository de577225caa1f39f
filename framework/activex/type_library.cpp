#include "framework/activex/type_library.h"

#include "platform/windows/module.h"

namespace FB::ActiveX {

Held<ITypeLib> LoadOwnTypeLibrary() {
  ITypeLib* library = nullptr;
  LoadTypeLibEx(Platform::ModulePath().c_str(), REGKIND_NONE, &library);
  return Held<ITypeLib>(library);
}

GUID ControlClassOf(ITypeLib& library) {
  for (UINT i = 0, count = library.GetTypeInfoCount(); i < count; ++i) {
    ITypeInfo* found = nullptr;
    if (FAILED(library.GetTypeInfo(i, &found))) continue;
    const Held<ITypeInfo> type(found);
    TYPEATTR* attributes = nullptr;
    if (FAILED(type->GetTypeAttr(&attributes))) continue;
    const bool control =
        attributes->typekind == TKIND_COCLASS && (attributes->wTypeFlags & TYPEFLAG_FCONTROL);
    const GUID id = attributes->guid;
    type->ReleaseTypeAttr(attributes);
    if (control) return id;
  }
  return GUID_NULL;
}

const GUID& OwnControlClass() {
  static const GUID control = [] {
    const Held<ITypeLib> library = LoadOwnTypeLibrary();
    return library ? ControlClassOf(*library) : GUID_NULL;
  }();
  return control;
}

}  // namespace FB::ActiveX
