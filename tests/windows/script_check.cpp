// Runs a script file in Wine's JScript as a page would run it: the control is `plugin`, `report(line)`
// prints a line and `report.done()` ends the run. Messages are pumped meanwhile, so that the control's
// events reach the script's listeners. With --in-window the control is first placed in a window of Wine's
// ATL container, as a page shows it, so that it has a globe.

#include <activscp.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/windows/atl_container.h"
#include "tests/windows/stack_object.h"

namespace {

// JScript calls only its own functions, so `report` is one, made from the methods of `host`.
constexpr const wchar_t* kReport =
    L"function report(line) { host.say(String(line)); }\n"
    L"report.done = function () { host.done(); };\n";

// The script's `host`: `say` prints its argument and `done` ends the run.
class Reporter : public StackDispatch {
 public:
  bool done = false;

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    ids[0] = lstrcmpW(names[0], L"done") == 0  ? kDone
             : lstrcmpW(names[0], L"say") == 0 ? kSay
                                               : DISPID_UNKNOWN;
    return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    if (id == kDone) {
      done = true;
    } else if (id == kSay && parameters && parameters->cArgs == 1 && V_VT(parameters->rgvarg) == VT_BSTR) {
      std::printf("%ls\n", V_BSTR(parameters->rgvarg));
    } else {
      return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
  }

 private:
  static constexpr DISPID kSay = 1;
  static constexpr DISPID kDone = 2;
};

// What the script engine asks of the program that runs it: the objects behind its named items.
class Site : public StackObject<IActiveScriptSite> {
 public:
  Site(IUnknown& plugin, Reporter& reporter) : plugin_(plugin), reporter_(reporter) {}

  HRESULT STDMETHODCALLTYPE GetLCID(LCID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item,
                                        ITypeInfo** type) override {
    if (type) *type = nullptr;
    if (!(wanted & SCRIPTINFO_IUNKNOWN)) return S_OK;
    IUnknown* found = lstrcmpW(name, L"plugin") == 0 ? &plugin_
                      : lstrcmpW(name, L"host") == 0 ? static_cast<IUnknown*>(&reporter_)
                                                     : nullptr;
    if (!found) return TYPE_E_ELEMENTNOTFOUND;
    found->AddRef();
    *item = found;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnStateChange(SCRIPTSTATE) override { return S_OK; }
  // An uncaught error ends the run, with its description as the last line.
  HRESULT STDMETHODCALLTYPE OnScriptError(IActiveScriptError* error) override {
    EXCEPINFO details{};
    error->GetExceptionInfo(&details);
    std::printf("uncaught error %ls\n", details.bstrDescription ? details.bstrDescription : L"");
    SysFreeString(details.bstrDescription);
    SysFreeString(details.bstrSource);
    SysFreeString(details.bstrHelpFile);
    reporter_.done = true;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnEnterScript() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnLeaveScript() override { return S_OK; }

 private:
  IUnknown& plugin_;
  Reporter& reporter_;
};

std::wstring ReadText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                      wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

template <class Interface>
Interface* Make(const wchar_t* name, REFIID id) {
  CLSID type{};
  void* made = nullptr;
  if (FAILED(CLSIDFromProgID(name, &type)) ||
      FAILED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, id, &made)))
    return nullptr;
  return static_cast<Interface*>(made);
}

// The control in a window of its own container, which keeps it until the process ends.
IUnknown* MakeInWindow(const wchar_t* name) {
  const Contained placed = PlaceInContainer(name);
  return SUCCEEDED(placed.made) ? placed.control : nullptr;
}

}  // namespace

int main(int count, char** arguments) {
  const bool inWindow = count > 1 && std::strcmp(arguments[1], "--in-window") == 0;
  if (count != 2 + inWindow) return std::puts("usage: script_check [--in-window] FILE"), 2;
  CoInitialize(nullptr);
  auto* plugin =
      inWindow ? MakeInWindow(L"kelmar.OrvanePlugin") : Make<IUnknown>(L"kelmar.OrvanePlugin", IID_IUnknown);
  auto* engine = Make<IActiveScript>(L"JScript", __uuidof(IActiveScript));
  IActiveScriptParse* parser = nullptr;
  if (engine) engine->QueryInterface(__uuidof(IActiveScriptParse), reinterpret_cast<void**>(&parser));
  if (!plugin || !parser) return std::puts("no control or no JScript"), 1;

  Reporter reporter;
  Site site(*plugin, reporter);
  const std::wstring code = ReadText(arguments[count - 1]);
  engine->SetScriptSite(&site);
  parser->InitNew();
  engine->AddNamedItem(L"plugin", SCRIPTITEM_ISVISIBLE);
  engine->AddNamedItem(L"host", SCRIPTITEM_ISVISIBLE);
  parser->ParseScriptText(kReport, nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE, nullptr, nullptr);
  parser->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE, nullptr,
                          nullptr);
  engine->SetScriptState(SCRIPTSTATE_CONNECTED);

  // However slow the machine: the events come once the script has returned.
  const DWORD end = GetTickCount() + 10'000;
  MSG message;
  while (!reporter.done && GetTickCount() < end) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(5);
  }
  engine->Close();
  parser->Release();
  engine->Release();
  plugin->Release();
  CoUninitialize();
}
