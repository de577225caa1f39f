/*
 * Answers script calls on a JSAPIAuto object. A script first trades a name for an ID, which the
 * host hands out; Invoke then has Dispatch turn the ID back into a name, and Answer chooses
 * between a listener call, a property write, a method call and a read. An ID does not prove that
 * the object has such a member: that is settled only at the call. Failures that Guard catches on
 * the way reach the script as an exception record.
 */
#include "framework/activex/script_dispatch.h"

#include <algorithm>

#include "framework/activex/type_library.h"
#include "framework/errors.h"
#include "platform/windows/text.h"

namespace FB::ActiveX {
namespace {

// Asked for only by this library, to tell its own script objects from any other.
constexpr IID kOwnObject = {0x5B1C9E7A, 0x2F4D, 0x4C8B, {0x9A, 0x61, 0x3E, 0x0D, 0x7C, 0x52, 0xB4, 0x18}};

// The arguments come last first, and a property's new value is the one named DISPID_PROPERTYPUT.
Arguments ArgumentsOf(const DISPPARAMS* parameters) {
  Arguments arguments;
  if (!parameters) return arguments;
  // Named arguments stand at the front of rgvarg and are counted in cArgs as well. With cArgs 3
  // and one named, count is 2: the loop reads rgvarg[2] and then rgvarg[1], and leaves the named
  // rgvarg[0] out.
  const UINT named = parameters->cNamedArgs;
  // No method takes more than the list holds; beyond that, a method ignores the rest or refuses by its count.
  const UINT count = std::min<UINT>(parameters->cArgs - named, Arguments::static_capacity);
  for (UINT i = 0; i < count; ++i)
    arguments.push_back(FromVariant(parameters->rgvarg[parameters->cArgs - 1 - i]));
  return arguments;
}

variant NewValueOf(const DISPPARAMS* parameters) {
  if (!parameters || parameters->cArgs == 0) throw invalid_arguments("A property needs a value");
  // The new value is a named argument, so it stands first, ahead of any others.
  return FromVariant(parameters->rgvarg[0]);
}

void Fail(EXCEPINFO* error, std::string_view message) {
  // A caller that wants no details passes null. Otherwise the strings become the caller's to free.
  if (!error) return;
  *error = {};
  error->scode = E_FAIL;
  error->bstrSource = NewBstr("OrvanePlugin");
  error->bstrDescription = NewBstr(message);
}

variant Answer(JSAPIAuto& object, ActiveXHost& host, const std::string& name, WORD flags,
               DISPPARAMS* parameters) {
  // Tested before the class's own members, so a listener name goes to the host even if the class
  // has a method of that name. The object is checked here because the call does not pass through
  // it.
  if ((flags & DISPATCH_METHOD) && ListeningHost::IsListenerMethod(name)) {
    object.RequireValid();
    host.Listen(name, ArgumentsOf(parameters));
    return {};
  }
  // An empty name stands for the object itself. Flagged as a call alone, it is invoked as a
  // function; flagged as a read too, it falls through to toString below, unless the class has a
  // method with an empty name.
  const bool method = object.GetClass().FindMethod(name) || (name.empty() && !(flags & DISPATCH_PROPERTYGET));
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    object.SetProperty(name, NewValueOf(parameters));
    return {};
  }
  if ((flags & DISPATCH_METHOD) && method) {
    Arguments arguments = ArgumentsOf(parameters);
    return object.Invoke(name, arguments);
  }
  // Calls come flagged as reads too; a name that is no member of the class is no function to call.
  if ((flags & DISPATCH_METHOD) && !name.empty() && !object.GetClass().FindProperty(name))
    throw invalid_member(name);
  // Scripts that make a string of an object ask for the value of the object itself.
  if (name.empty()) {
    Arguments none;
    return object.Invoke("toString", none);
  }
  return object.GetProperty(name);
}

HRESULT Dispatch(JSAPIAuto& object, ActiveXHost& host, DISPID id, WORD flags, DISPPARAMS* parameters,
                 VARIANT* result, EXCEPINFO* error) {
  // DISPID_VALUE means the object itself and is not looked up; it reaches Answer as an empty name.
  const std::string* name = id == DISPID_VALUE ? nullptr : host.NameOf(id);
  if (id != DISPID_VALUE && !name) return DISP_E_MEMBERNOTFOUND;
  variant answer;
  std::string failure;
  // An exception must not cross the COM boundary, so Guard reports it as a message, which goes
  // into the caller's EXCEPINFO.
  const bool done =
      Guard([&] { answer = Answer(object, host, name ? *name : std::string(), flags, parameters); },
            [&](std::string_view message) { failure = message; });
  if (!done) {
    Fail(error, failure);
    return DISP_E_EXCEPTION;
  }
  // Null when the script drops the value of the call.
  if (result) ToVariant(answer, host, *result);
  return S_OK;
}

}  // namespace

ScriptDispatch::ScriptDispatch(boost::shared_ptr<ActiveXHost> host, JSAPIPtr object)
    : host_(std::move(host)), object_(std::move(object)) {}

ScriptDispatch::~ScriptDispatch() {
  // The host drops its record of the object along with this wrapper. Control passes no object, so
  // there is nothing to forget.
  if (object_) host_->Forget(*object_);
}

// Gives the native object behind one of this library's own wrappers, and null for any other
// object. The cast relies on the pointer that QueryInterface gives for kOwnObject having the same
// address as the ScriptDispatch.
JSAPIPtr ScriptDispatch::WrapperOf(IUnknown* object) {
  void* own = nullptr;
  if (!object || FAILED(object->QueryInterface(kOwnObject, &own))) return nullptr;
  const Held<ScriptDispatch> held(static_cast<ScriptDispatch*>(own));
  JSAPIAuto* target = held->Target();
  return target ? target->shared_from_this() : nullptr;
}

HRESULT ScriptDispatch::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IDispatchEx) || id == kOwnObject ||
      id == OwnScriptObjectInterface()) {
    *object = static_cast<IDispatchEx*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT ScriptDispatch::GetTypeInfoCount(UINT* count) {
  // Zero tells callers that there is no type information, so they must go by names.
  if (count) *count = 0;
  return S_OK;
}

HRESULT ScriptDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** type) {
  if (type) *type = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT ScriptDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (count > 0 && (!names || !ids)) return E_POINTER;
  // Only the first name is a member; the rest would name its parameters, which are not supported.
  // Two names give one ID, one DISPID_UNKNOWN and DISP_E_UNKNOWNNAME.
  for (UINT i = 0; i < count; ++i) ids[i] = i == 0 ? host_->IdOf(Platform::Utf8(names[0])) : DISPID_UNKNOWN;
  return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT ScriptDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* error, UINT*) {
  JSAPIAuto* target = Target();
  // The target is asked for at each call, as a derived class may have none at the moment.
  return target ? Dispatch(*target, *host_, id, flags, parameters, result, error) : E_UNEXPECTED;
}

HRESULT ScriptDispatch::GetDispID(BSTR name, DWORD, DISPID* id) {
  // The search flags are ignored, and so is whether the member exists. The name's length is taken
  // from the BSTR, not from a terminator.
  if (!id) return E_POINTER;
  *id = host_->IdOf(Platform::Utf8({name, SysStringLen(name)}));
  return S_OK;
}

HRESULT ScriptDispatch::InvokeEx(DISPID id, LCID language, WORD flags, DISPPARAMS* parameters,
                                 VARIANT* result, EXCEPINFO* error, IServiceProvider*) {
  // The caller's service provider is not used, so both ways of calling behave alike.
  return Invoke(id, IID_NULL, language, flags, parameters, result, error, nullptr);
}

HRESULT ScriptDispatch::GetMemberName(DISPID id, BSTR* name) {
  if (!name) return E_POINTER;
  const std::string* found = host_->NameOf(id);
  if (!found) return DISP_E_UNKNOWNNAME;
  *name = NewBstr(*found);
  return S_OK;
}

HRESULT ScriptDispatch::GetNextDispID(DWORD, DISPID, DISPID* next) {
  if (!next) return E_POINTER;
  *next = DISPID_STARTENUM;
  // Ends an enumeration before its first member, so a script's for-in loop finds none here.
  return S_FALSE;
}

HRESULT ScriptDispatch::GetNameSpaceParent(IUnknown** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  return E_NOTIMPL;
}

}  // namespace FB::ActiveX
