// Registers the library as a control: the system's registrar runs the product's two registry scripts, and the
// type library is entered beside them. Unregistering undoes both, in the opposite order.

#include <array>
#include <string>
#include <string_view>

#include "framework/activex/registrar.h"
#include "framework/activex/type_library.h"
#include "framework/factory_base.h"
#include "platform/windows/module.h"
#include "platform/windows/text.h"

// Which MinGW's headers leave out.
extern "C" HRESULT WINAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* path, OLECHAR* helpFolder);
extern "C" HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID id, WORD major, WORD minor, LCID language,
                                                   SYSKIND system);

namespace {

using FB::ActiveX::Held;

// The order counts: registering runs them as listed, unregistering from the last to the first.
constexpr std::array kScripts = {101u, 103u};  // the application's, then the control's

std::wstring TextOf(const GUID& id) {
  // A GUID's text is 38 characters with its braces, and the terminator makes 39, so 40 is enough.
  std::array<wchar_t, 40> text{};
  StringFromGUID2(id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// COM needs to be started on the calling thread, unless whoever called has done so.
class ComUse {
 public:
  // A thread that had COM started in the same mode answers S_FALSE, which also counts as success
  // and must be balanced by CoUninitialize. A failure, as when the thread runs in another mode,
  // must not be balanced, hence the flag.
  ComUse() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComUse(const ComUse&) = delete;
  ComUse& operator=(const ComUse&) = delete;
  ~ComUse() {
    if (started_) CoUninitialize();
  }

 private:
  bool started_;
};

// As the scripts' quoted strings take it: a quote doubled.
std::wstring Quoted(const std::wstring& text) {
  std::wstring quoted;
  // For example, it's.dll becomes it''s.dll, so the apostrophe does not end the script's string.
  for (const wchar_t letter : text) quoted += letter == L'\'' ? std::wstring(L"''") : std::wstring(1, letter);
  return quoted;
}

// Sets the replacements before it runs a script, since the scripts are expanded with them as they
// run.
HRESULT RunScripts(ITypeLib& library, const std::wstring& module, bool registering) {
  void* made = nullptr;
  HRESULT result =
      CoCreateInstance(kRegistrarClass, nullptr, CLSCTX_INPROC_SERVER, kRegistrarInterface, &made);
  if (FAILED(result)) return result;
  const Held<IRegistrar> registrar(static_cast<IRegistrar*>(made));

  TLIBATTR* attributes = nullptr;
  if (FAILED(result = library.GetLibAttr(&attributes))) return result;
  // Copied out as text first, because the attributes may not be read after ReleaseTLibAttr.
  const std::wstring libraryId = TextOf(attributes->guid);
  library.ReleaseTLibAttr(attributes);
  // Only the path is quoted here, as it may hold an apostrophe; the calls below that open the
  // module take it unquoted.
  const std::pair<const wchar_t*, std::wstring> replacements[] = {
      {L"MODULE", Quoted(module)},  {L"APPID", Platform::Wide(getFactoryInstance()->getApplicationId())},
      {L"LIBID", libraryId},        {L"CLSID", TextOf(FB::ActiveX::ControlClassOf(library))},
      {L"THREADING", L"Apartment"},
  };
  for (const auto& [key, value] : replacements) registrar->AddReplacement(key, value.c_str());

  // Stops at the first script that fails and returns its result. When unregistering, i = 0 gives
  // index 2 - 1 - 0 = 1, script 103, and i = 1 gives script 101.
  for (size_t i = 0; i < kScripts.size() && SUCCEEDED(result); ++i) {
    const UINT script = kScripts[registering ? i : kScripts.size() - 1 - i];
    result = registering ? registrar->ResourceRegister(module.c_str(), script, L"REGISTRY")
                         : registrar->ResourceUnregister(module.c_str(), script, L"REGISTRY");
  }
  return result;
}

// Entering needs the library and its path; removing goes by identity alone: the ID, version,
// language and system kind read from the library.
HRESULT EnterTypeLibrary(ITypeLib& library, const std::wstring& module, bool registering, bool forUser) {
  if (registering) {
    auto* path = const_cast<wchar_t*>(module.c_str());
    return forUser ? RegisterTypeLibForUser(&library, path, nullptr)
                   : RegisterTypeLib(&library, path, nullptr);
  }
  TLIBATTR* attributes = nullptr;
  const HRESULT found = library.GetLibAttr(&attributes);
  if (FAILED(found)) return found;
  // A copy of the whole structure, since the original goes back to the library before the fields
  // are used.
  const TLIBATTR entry = *attributes;
  library.ReleaseTLibAttr(attributes);
  return forUser ? UnRegisterTypeLibForUser(entry.guid, entry.wMajorVerNum, entry.wMinorVerNum, entry.lcid,
                                            entry.syskind)
                 : UnRegisterTypeLib(entry.guid, entry.wMajorVerNum, entry.wMinorVerNum, entry.lcid,
                                     entry.syskind);
}

HRESULT Register(bool registering, bool forUser) {
  // Declared before the library so that it is destroyed after it: the library must be released
  // while COM is still running.
  const ComUse com;
  const std::wstring module = Platform::ModulePath();
  const Held<ITypeLib> library = FB::ActiveX::LoadOwnTypeLibrary();
  if (!library) return TYPE_E_CANTLOADLIBRARY;
  HRESULT result = S_OK;
  if (registering) {
    result = RunScripts(*library, module, true);
    // The type library is entered only once both scripts have succeeded.
    return SUCCEEDED(result) ? EnterTypeLibrary(*library, module, true, forUser) : result;
  }
  // The scripts are undone even if this fails, so that one missing entry does not keep the rest in
  // place. If both fail, the scripts' failure is the one returned.
  const HRESULT removed = EnterTypeLibrary(*library, module, false, forUser);
  result = RunScripts(*library, module, false);
  return FAILED(result) ? result : removed;
}

// For one user alone, the classes go under the user's own root, which needs no administrator.
HRESULT RegisterForUser(bool registering) {
  HKEY classes = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &classes, nullptr) != ERROR_SUCCESS)
    return E_ACCESSDENIED;
  // For this whole process, HKEY_CLASSES_ROOT now means the user's key, so what the registrar's
  // scripts write there lands under the user's classes. The mapping has to be lifted again
  // whatever Register returns, which is why its result is kept and not returned at once.
  RegOverridePredefKey(HKEY_CLASSES_ROOT, classes);
  const HRESULT result = Register(registering, true);
  RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
  RegCloseKey(classes);
  return result;
}

}  // namespace

extern "C" {

STDAPI DllRegisterServer() { return Register(true, false); }

STDAPI DllUnregisterServer() { return Register(false, false); }

// regsvr32 /i:user registers for the current user only.
STDAPI DllInstall(BOOL install, LPCWSTR command) {
  // Case is ignored, so USER works too; a null command or any other text means the whole machine.
  const bool forUser = command && CompareStringOrdinal(command, -1, L"user", -1, TRUE) == CSTR_EQUAL;
  return forUser ? RegisterForUser(install != FALSE) : Register(install != FALSE, false);
}

}  // extern "C"
