// A small browser of the plug-in interface: it loads the library, gives it a table of its own, puts an
// instance in a window and scripts it through its objects' classes, as a page would. The interface's types
// are declared here from its public documentation, not taken from the library's header, so that a fault in
// either reading shows.

#include <GL/gl.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/windows/message_pump.h"

// The interface as its headers npapi.h, npruntime.h and npfunctions.h give it for Windows. The three exports
// are of the system's convention (OSCALL, which is WINAPI there); the functions of both tables, of C's.
extern "C" {

using NPError = int16_t;
using NPReason = int16_t;
using NPBool = unsigned char;
using NPUTF8 = char;
using NPMIMEType = char*;
using NPIdentifier = void*;

constexpr NPError NPERR_NO_ERROR = 0;
constexpr NPError NPERR_GENERIC_ERROR = 1;
constexpr uint16_t NP_EMBED = 1;

struct NPP_t {
  void* pdata;
  void* ndata;
};
using NPP = NPP_t*;

struct NPSavedData {
  int32_t len;
  void* buf;
};

struct NPRect {
  uint16_t top;
  uint16_t left;
  uint16_t bottom;
  uint16_t right;
};

enum NPWindowType { NPWindowTypeWindow = 1, NPWindowTypeDrawable };

// No ws_info: that member is for X only.
struct NPWindow {
  void* window;
  int32_t x;
  int32_t y;
  uint32_t width;
  uint32_t height;
  NPRect clipRect;
  NPWindowType type;
};

struct NPStream;

enum NPPVariable {
  NPPVpluginNameString = 1,
  NPPVpluginDescriptionString,
  NPPVpluginWindowBool,
  NPPVpluginTransparentBool,
  NPPVjavaClass,
  NPPVpluginWindowSize,
  NPPVpluginTimerInterval,
  NPPVpluginScriptableInstance = 10,
  NPPVpluginScriptableIID,
  NPPVjavascriptPushCallerBool,
  NPPVpluginKeepLibraryInMemory,
  NPPVpluginNeedsXEmbed,
  NPPVpluginScriptableNPObject,
};

enum NPNVariable {
  NPNVxDisplay = 1,
  NPNVxtAppContext,
  NPNVnetscapeWindow,
  NPNVjavascriptEnabledBool,
  NPNVasdEnabledBool,
  NPNVisOfflineBool,
  NPNVserviceManager = 10,
  NPNVDOMElement,
  NPNVDOMWindow,
  NPNVToolkit,
  NPNVSupportsXEmbedBool,
  NPNVWindowNPObject,
  NPNVPluginElementNPObject,
  NPNVSupportsWindowless,
};

struct NPObject;
struct NPClass;

struct NPString {
  const NPUTF8* UTF8Characters;
  uint32_t UTF8Length;
};

enum NPVariantType {
  NPVariantType_Void,
  NPVariantType_Null,
  NPVariantType_Bool,
  NPVariantType_Int32,
  NPVariantType_Double,
  NPVariantType_String,
  NPVariantType_Object
};

struct NPVariant {
  NPVariantType type;
  union {
    bool boolValue;
    int32_t intValue;
    double doubleValue;
    NPString stringValue;
    NPObject* objectValue;
  } value;
};

using NPAllocateFunctionPtr = NPObject* (*)(NPP npp, NPClass* aClass);
using NPDeallocateFunctionPtr = void (*)(NPObject* npobj);
using NPInvalidateFunctionPtr = void (*)(NPObject* npobj);
using NPHasMethodFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name);
using NPInvokeFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name, const NPVariant* args,
                                     uint32_t argCount, NPVariant* result);
using NPInvokeDefaultFunctionPtr = bool (*)(NPObject* npobj, const NPVariant* args, uint32_t argCount,
                                            NPVariant* result);
using NPHasPropertyFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name);
using NPGetPropertyFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name, NPVariant* result);
using NPSetPropertyFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name, const NPVariant* value);
using NPRemovePropertyFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier name);
using NPEnumerationFunctionPtr = bool (*)(NPObject* npobj, NPIdentifier** value, uint32_t* count);
using NPConstructFunctionPtr = bool (*)(NPObject* npobj, const NPVariant* args, uint32_t argCount,
                                        NPVariant* result);

constexpr uint32_t NP_CLASS_STRUCT_VERSION = 3;

struct NPClass {
  uint32_t structVersion;
  NPAllocateFunctionPtr allocate;
  NPDeallocateFunctionPtr deallocate;
  NPInvalidateFunctionPtr invalidate;
  NPHasMethodFunctionPtr hasMethod;
  NPInvokeFunctionPtr invoke;
  NPInvokeDefaultFunctionPtr invokeDefault;
  NPHasPropertyFunctionPtr hasProperty;
  NPGetPropertyFunctionPtr getProperty;
  NPSetPropertyFunctionPtr setProperty;
  NPRemovePropertyFunctionPtr removeProperty;
  NPEnumerationFunctionPtr enumerate;
  NPConstructFunctionPtr construct;
};

struct NPObject {
  NPClass* _class;
  uint32_t referenceCount;
};

struct NPPluginFuncs {
  uint16_t size;
  uint16_t version;
  NPError (*newp)(NPMIMEType pluginType, NPP instance, uint16_t mode, int16_t argc, char* argn[],
                  char* argv[], NPSavedData* saved);
  NPError (*destroy)(NPP instance, NPSavedData** save);
  NPError (*setwindow)(NPP instance, NPWindow* window);
  NPError (*newstream)(NPP instance, NPMIMEType type, NPStream* stream, NPBool seekable, uint16_t* stype);
  NPError (*destroystream)(NPP instance, NPStream* stream, NPReason reason);
  void (*asfile)(NPP instance, NPStream* stream, const char* fname);
  int32_t (*writeready)(NPP instance, NPStream* stream);
  int32_t (*write)(NPP instance, NPStream* stream, int32_t offset, int32_t len, void* buffer);
  void (*print)(NPP instance, void* platformPrint);
  int16_t (*event)(NPP instance, void* event);
  void (*urlnotify)(NPP instance, const char* url, NPReason reason, void* notifyData);
  void* javaClass;
  NPError (*getvalue)(NPP instance, NPPVariable variable, void* ret_value);
  NPError (*setvalue)(NPP instance, NPNVariable variable, void* value);
  NPBool (*gotfocus)(NPP instance, int direction);
  void (*lostfocus)(NPP instance);
  void (*urlredirectnotify)(NPP instance, const char* url, int32_t status, void* notifyData);
  NPError (*clearsitedata)(const char* site, uint64_t flags, uint64_t maxAge);
  char** (*getsiteswithdata)();
  void (*didComposite)(NPP instance);
};

// Entries that this browser does not offer are null pointers of no particular type.
struct NPNetscapeFuncs {
  uint16_t size;
  uint16_t version;
  void* geturl;
  void* posturl;
  void* requestread;
  void* newstream;
  void* write;
  void* destroystream;
  void* status;
  const char* (*uagent)(NPP instance);
  void* (*memalloc)(uint32_t size);
  void (*memfree)(void* ptr);
  uint32_t (*memflush)(uint32_t size);
  void* reloadplugins;
  void* getJavaEnv;
  void* getJavaPeer;
  void* geturlnotify;
  void* posturlnotify;
  NPError (*getvalue)(NPP instance, NPNVariable variable, void* ret_value);
  NPError (*setvalue)(NPP instance, NPPVariable variable, void* value);
  void* invalidaterect;
  void* invalidateregion;
  void* forceredraw;
  NPIdentifier (*getstringidentifier)(const NPUTF8* name);
  void (*getstringidentifiers)(const NPUTF8** names, int32_t nameCount, NPIdentifier* identifiers);
  NPIdentifier (*getintidentifier)(int32_t intid);
  bool (*identifierisstring)(NPIdentifier identifier);
  NPUTF8* (*utf8fromidentifier)(NPIdentifier identifier);
  int32_t (*intfromidentifier)(NPIdentifier identifier);
  NPObject* (*createobject)(NPP npp, NPClass* aClass);
  NPObject* (*retainobject)(NPObject* obj);
  void (*releaseobject)(NPObject* obj);
  bool (*invoke)(NPP npp, NPObject* obj, NPIdentifier methodName, const NPVariant* args, uint32_t argCount,
                 NPVariant* result);
  bool (*invokeDefault)(NPP npp, NPObject* obj, const NPVariant* args, uint32_t argCount, NPVariant* result);
  void* evaluate;
  bool (*getproperty)(NPP npp, NPObject* obj, NPIdentifier propertyName, NPVariant* result);
  bool (*setproperty)(NPP npp, NPObject* obj, NPIdentifier propertyName, const NPVariant* value);
  bool (*removeproperty)(NPP npp, NPObject* obj, NPIdentifier propertyName);
  bool (*hasproperty)(NPP npp, NPObject* obj, NPIdentifier propertyName);
  bool (*hasmethod)(NPP npp, NPObject* obj, NPIdentifier propertyName);
  void (*releasevariantvalue)(NPVariant* variant);
  void (*setexception)(NPObject* obj, const NPUTF8* message);
  void* pushpopupsenabledstate;
  void* poppopupsenabledstate;
  void* enumerate;
  void (*pluginthreadasynccall)(NPP instance, void (*func)(void*), void* userData);
  void* construct;
  void* getvalueforurl;
  void* setvalueforurl;
  void* getauthenticationinfo;
  void* scheduletimer;
  void* unscheduletimer;
  void* popupcontextmenu;
  void* convertpoint;
  void* handleevent;
  void* unfocusinstance;
  void* urlredirectresponse;
};

using NP_GetEntryPointsFunc = NPError(WINAPI*)(NPPluginFuncs* pFuncs);
using NP_InitializeFunc = NPError(WINAPI*)(NPNetscapeFuncs* bFuncs);
using NP_ShutdownFunc = NPError(WINAPI*)();

}  // extern "C"

namespace {

// What the browser keeps: the identifiers, each one object for its name or number, the memory and the objects
// that it handed out, and the last exception that a script would see.

struct Identifier {
  bool isString;
  std::string name;
  int32_t number;
};

std::map<std::string, Identifier> names;
std::map<int32_t, Identifier> numbers;
std::set<void*> allocations;
int misfreed = 0;  // blocks that the plug-in freed but this browser never gave
std::set<NPObject*> objects;
std::string exception;
int scripts = 0;  // of the page's that are running: calls into the plug-in that have not returned

// While a script of the page runs.
struct Scripting {
  Scripting() { ++scripts; }
  Scripting(const Scripting&) = delete;
  Scripting& operator=(const Scripting&) = delete;
  ~Scripting() { --scripts; }
};

void* MemAlloc(uint32_t size) {
  void* memory = std::malloc(size ? size : 1);
  allocations.insert(memory);
  return memory;
}

void MemFree(void* memory) {
  if (!memory) return;
  if (!allocations.erase(memory)) ++misfreed;
  std::free(memory);
}

uint32_t MemFlush(uint32_t) { return 0; }

const char* UserAgent(NPP) { return "npapi_check"; }

NPError GetValue(NPP, NPNVariable, void*) { return NPERR_GENERIC_ERROR; }

NPError SetValue(NPP, NPPVariable, void*) { return NPERR_NO_ERROR; }

NPIdentifier GetStringIdentifier(const NPUTF8* name) {
  return name ? &names.try_emplace(name, Identifier{true, name, 0}).first->second : nullptr;
}

void GetStringIdentifiers(const NPUTF8** given, int32_t count, NPIdentifier* identifiers) {
  for (int32_t i = 0; i < count; ++i) identifiers[i] = GetStringIdentifier(given[i]);
}

NPIdentifier GetIntIdentifier(int32_t number) {
  return &numbers.try_emplace(number, Identifier{false, "", number}).first->second;
}

const Identifier& Named(NPIdentifier identifier) { return *static_cast<const Identifier*>(identifier); }

bool IdentifierIsString(NPIdentifier identifier) { return Named(identifier).isString; }

// The plug-in frees the copy.
NPUTF8* UTF8FromIdentifier(NPIdentifier identifier) {
  const Identifier& named = Named(identifier);
  if (!named.isString) return nullptr;
  auto* copy = static_cast<NPUTF8*>(MemAlloc(static_cast<uint32_t>(named.name.size() + 1)));
  std::memcpy(copy, named.name.c_str(), named.name.size() + 1);
  return copy;
}

int32_t IntFromIdentifier(NPIdentifier identifier) {
  return Named(identifier).isString ? 0 : Named(identifier).number;
}

// A class that allocates its objects itself also deallocates them; the browser sets the class and the count.
NPObject* CreateObject(NPP npp, NPClass* type) {
  if (!type) return nullptr;
  NPObject* made =
      type->allocate ? type->allocate(npp, type) : static_cast<NPObject*>(std::malloc(sizeof(NPObject)));
  if (!made) return nullptr;
  made->_class = type;
  made->referenceCount = 1;
  objects.insert(made);
  return made;
}

NPObject* RetainObject(NPObject* object) {
  if (object) ++object->referenceCount;
  return object;
}

void ReleaseObject(NPObject* object) {
  if (!object || --object->referenceCount > 0) return;
  objects.erase(object);
  if (object->_class->deallocate) {
    object->_class->deallocate(object);
  } else {
    std::free(object);
  }
}

void ReleaseVariantValue(NPVariant* value) {
  if (value->type == NPVariantType_String)
    MemFree(const_cast<NPUTF8*>(value->value.stringValue.UTF8Characters));
  if (value->type == NPVariantType_Object) ReleaseObject(value->value.objectValue);
  value->type = NPVariantType_Void;
}

void SetException(NPObject*, const NPUTF8* message) { exception = message ? message : ""; }

// What the plug-in asks of objects, through the objects' classes.

bool Invoke(NPP, NPObject* object, NPIdentifier name, const NPVariant* arguments, uint32_t count,
            NPVariant* result) {
  return object->_class->invoke && object->_class->invoke(object, name, arguments, count, result);
}

bool InvokeDefault(NPP, NPObject* object, const NPVariant* arguments, uint32_t count, NPVariant* result) {
  return object->_class->invokeDefault && object->_class->invokeDefault(object, arguments, count, result);
}

bool GetProperty(NPP, NPObject* object, NPIdentifier name, NPVariant* result) {
  return object->_class->getProperty && object->_class->getProperty(object, name, result);
}

bool SetProperty(NPP, NPObject* object, NPIdentifier name, const NPVariant* value) {
  return object->_class->setProperty && object->_class->setProperty(object, name, value);
}

bool RemoveProperty(NPP, NPObject* object, NPIdentifier name) {
  return object->_class->removeProperty && object->_class->removeProperty(object, name);
}

bool HasProperty(NPP, NPObject* object, NPIdentifier name) {
  return object->_class->hasProperty && object->_class->hasProperty(object, name);
}

bool HasMethod(NPP, NPObject* object, NPIdentifier name) {
  return object->_class->hasMethod && object->_class->hasMethod(object, name);
}

// No pluginthreadasynccall: on Windows the plug-in posts to a window of its own.
NPNetscapeFuncs MakeBrowser() {
  NPNetscapeFuncs browser{};
  browser.size = sizeof(browser);
  browser.version = 27;
  browser.uagent = &UserAgent;
  browser.memalloc = &MemAlloc;
  browser.memfree = &MemFree;
  browser.memflush = &MemFlush;
  browser.getvalue = &GetValue;
  browser.setvalue = &SetValue;
  browser.getstringidentifier = &GetStringIdentifier;
  browser.getstringidentifiers = &GetStringIdentifiers;
  browser.getintidentifier = &GetIntIdentifier;
  browser.identifierisstring = &IdentifierIsString;
  browser.utf8fromidentifier = &UTF8FromIdentifier;
  browser.intfromidentifier = &IntFromIdentifier;
  browser.createobject = &CreateObject;
  browser.retainobject = &RetainObject;
  browser.releaseobject = &ReleaseObject;
  browser.invoke = &Invoke;
  browser.invokeDefault = &InvokeDefault;
  browser.getproperty = &GetProperty;
  browser.setproperty = &SetProperty;
  browser.removeproperty = &RemoveProperty;
  browser.hasproperty = &HasProperty;
  browser.hasmethod = &HasMethod;
  browser.releasevariantvalue = &ReleaseVariantValue;
  browser.setexception = &SetException;
  return browser;
}

// The page's own objects: a function that counts its calls, and an array of bytes.

struct Function : NPObject {
  int calls = 0;
  int callsInScripts = 0;  // while a call of the page's into the plug-in had not returned
  uint32_t values = 0;
};

int functionsDeallocated = 0;

NPObject* AllocateFunction(NPP, NPClass*) { return new Function; }

void DeallocateFunction(NPObject* object) {
  delete static_cast<Function*>(object);
  ++functionsDeallocated;
}

bool CallFunction(NPObject* object, const NPVariant*, uint32_t count, NPVariant* result) {
  auto& function = *static_cast<Function*>(object);
  ++function.calls;
  function.callsInScripts += scripts > 0;
  function.values = count;
  result->type = NPVariantType_Void;
  return true;
}

NPClass functionClass = {.structVersion = NP_CLASS_STRUCT_VERSION,
                         .allocate = &AllocateFunction,
                         .deallocate = &DeallocateFunction,
                         .invokeDefault = &CallFunction};

struct ByteArray : NPObject {
  std::vector<unsigned char> bytes;
};

NPObject* AllocateArray(NPP, NPClass*) { return new ByteArray; }

void DeallocateArray(NPObject* object) { delete static_cast<ByteArray*>(object); }

// Its length, and its elements by number.
bool ArrayHas(NPObject* object, NPIdentifier name) {
  const Identifier& named = Named(name);
  const auto& bytes = static_cast<ByteArray*>(object)->bytes;
  return named.isString ? named.name == "length"
                        : named.number >= 0 && static_cast<size_t>(named.number) < bytes.size();
}

bool ArrayGet(NPObject* object, NPIdentifier name, NPVariant* result) {
  if (!ArrayHas(object, name)) return false;
  const Identifier& named = Named(name);
  const auto& bytes = static_cast<ByteArray*>(object)->bytes;
  result->type = NPVariantType_Int32;
  result->value.intValue = named.isString ? static_cast<int32_t>(bytes.size()) : bytes[named.number];
  return true;
}

NPClass arrayClass = {.structVersion = NP_CLASS_STRUCT_VERSION,
                      .allocate = &AllocateArray,
                      .deallocate = &DeallocateArray,
                      .hasProperty = &ArrayHas,
                      .getProperty = &ArrayGet};

// Script values.

NPVariant Number(double value) {
  NPVariant number{NPVariantType_Double, {}};
  number.value.doubleValue = value;
  return number;
}

NPVariant Integer(int32_t value) {
  NPVariant number{NPVariantType_Int32, {}};
  number.value.intValue = value;
  return number;
}

NPVariant Text(const char* text) {
  NPVariant string{NPVariantType_String, {}};
  string.value.stringValue = {text, static_cast<uint32_t>(std::strlen(text))};
  return string;
}

NPVariant Object(NPObject* object) {
  NPVariant value{NPVariantType_Object, {}};
  value.value.objectValue = object;
  return value;
}

NPObject* ObjectIn(const NPVariant& value) {
  return value.type == NPVariantType_Object ? value.value.objectValue : nullptr;
}

double NumberIn(const NPVariant& value) {
  if (value.type == NPVariantType_Int32) return value.value.intValue;
  if (value.type == NPVariantType_Double) return value.value.doubleValue;
  return NAN;
}

std::string TextIn(const NPVariant& value) {
  if (value.type != NPVariantType_String) return "(not a string)";
  return {value.value.stringValue.UTF8Characters, value.value.stringValue.UTF8Length};
}

// What a script does, as the browser's engine turns it into calls of the object's class. The result is the
// caller's to release; a failure leaves the plug-in's message in `exception`.

// `object.name(arguments)`.
NPVariant Call(NPObject* object, const char* name, std::vector<NPVariant> arguments = {},
               bool* returned = nullptr) {
  const Scripting scripting;
  NPVariant result{NPVariantType_Void, {}};
  exception.clear();
  const NPIdentifier method = GetStringIdentifier(name);
  const bool done =
      object && HasMethod(nullptr, object, method) &&
      Invoke(nullptr, object, method, arguments.data(), static_cast<uint32_t>(arguments.size()), &result);
  if (returned) *returned = done;
  return result;
}

// `object.name`.
NPVariant Get(NPObject* object, const char* name) {
  const Scripting scripting;
  NPVariant result{NPVariantType_Void, {}};
  const NPIdentifier property = GetStringIdentifier(name);
  if (object && HasProperty(nullptr, object, property)) GetProperty(nullptr, object, property, &result);
  return result;
}

// `object.name = value`.
void Set(NPObject* object, const char* name, const NPVariant& value) {
  const Scripting scripting;
  const NPIdentifier property = GetStringIdentifier(name);
  if (object && HasProperty(nullptr, object, property)) SetProperty(nullptr, object, property, &value);
}

// The types that a browser finds in the library's version resource, before it loads it.
std::string TypesOf(const wchar_t* path) {
  std::vector<unsigned char> resource(GetFileVersionInfoSizeW(path, nullptr));
  void* language = nullptr;
  void* types = nullptr;
  UINT size = 0;
  if (resource.empty() ||
      !GetFileVersionInfoW(path, 0, static_cast<DWORD>(resource.size()), resource.data()) ||
      !VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &language, &size) || size < 4)
    return "(none)";
  wchar_t key[64];
  const auto* words = static_cast<const WORD*>(language);
  std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\MIMEType", words[0], words[1]);
  if (!VerQueryValueW(resource.data(), key, &types, &size)) return "(none)";
  char narrow[256] = {};
  WideCharToMultiByte(CP_UTF8, 0, static_cast<const wchar_t*>(types), -1, narrow, sizeof(narrow) - 1, nullptr,
                      nullptr);
  return narrow;
}

// A window of the page's, which a browser gives an element to draw in.
HWND MakePage(int left) {
  RECT frame{0, 0, 320, 240};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  return CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, left, 0,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, nullptr,
                         nullptr);
}

int ChildrenOf(HWND window) {
  int count = 0;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
  return count;
}

// The camera's longitude, by its state.
double LongitudeOf(NPObject* globe) {
  NPVariant state = Get(globe, "CameraState");
  NPVariant longitude = Get(ObjectIn(state), "Longitude");
  const double degrees = NumberIn(longitude);
  ReleaseVariantValue(&longitude);
  ReleaseVariantValue(&state);
  return degrees;
}

// A compressed feature buffer that the test left beside the library, handed over as an array of the page's.
void Unpack(NPP npp, NPObject* globe) {
  std::ifstream file("C:\\orvane\\buffer.bin", std::ios::binary);
  NPObject* array = CreateObject(npp, &arrayClass);
  static_cast<ByteArray*>(array)->bytes.assign(std::istreambuf_iterator<char>(file), {});
  NPVariant features = Call(globe, "UncompressBufferToFeatures", {Object(array)});
  NPVariant count = Get(ObjectIn(features), "Count");
  std::printf("unpacked %.0f\n", NumberIn(count));
  ReleaseVariantValue(&count);
  ReleaseVariantValue(&features);
  ReleaseObject(array);
}

// Only the plug-in's own timers move the camera on a flight.
void Fly(NPObject* root, NPObject* globe) {
  NPVariant rome = Call(root, "CreatePoint3d");
  NPVariant placed = Call(ObjectIn(rome), "SetValue", {Number(12.5), Number(41.9), Integer(0)});
  const double before = LongitudeOf(globe);
  NPVariant flying =
      Call(globe, "FlyToPosition1", {rome, Integer(0), Integer(0), Integer(45), Integer(2'000'000)});
  // A flight takes about three seconds; a slow machine may need longer.
  for (int wait = 0; wait < 50 && std::abs(LongitudeOf(globe) - 12.5) > 0.01; ++wait) PumpFor(200);
  std::printf("flew from %.0f to %.0f\n", before, LongitudeOf(globe));
  for (NPVariant* value : {&rome, &placed, &flying}) ReleaseVariantValue(value);
}

// Keeps the picture as a PPM file, to be looked at.
void WritePicture(const char* path, const unsigned char* pixels, int width, int height) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (int row = height - 1; row >= 0; --row) {  // GL's rows start at the bottom
    const unsigned char* start = pixels + static_cast<size_t>(row) * width * 4;
    for (const unsigned char* pixel = start; pixel < start + static_cast<size_t>(width) * 4; pixel += 4) {
      const unsigned char rgb[] = {pixel[2], pixel[1], pixel[0]};
      std::fwrite(rgb, 1, 3, file);
    }
  }
  std::fclose(file);
}

// The share of the pixels of the plug-in's window that are not the black of space, and its middle one.
// Under Wine the system's pictures of a GL window are black: its device context, PrintWindow and the screen
// alike. What the window shows is read by GL instead, through a context of this program's on the window:
// its pixel format keeps the frame in the back buffer.
void DescribePicture(HWND window, const char* keptAs) {
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right;
  const int height = client.bottom;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const HDC device = GetDC(window);
  const HGLRC context = wglCreateContext(device);
  const bool read = context && wglMakeCurrent(device, context);
  if (read) {
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
  }
  std::printf("drawn %s\n", read && glGetError() == GL_NO_ERROR ? "yes" : "no");
  wglMakeCurrent(nullptr, nullptr);
  if (context) wglDeleteContext(context);
  ReleaseDC(window, device);
  int lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 60;
  const unsigned char* middle = &pixels[(static_cast<size_t>(height / 2) * width + width / 2) * 4];
  std::printf("lit %d%%\nmiddle %d %d %d\n", lit * 100 / std::max(width * height, 1), middle[2], middle[1],
              middle[0]);
  if (keptAs) WritePicture(keptAs, pixels.data(), width, height);
}

}  // namespace

int main(int count, char** arguments) {
  const wchar_t* path = L"C:\\orvane\\npOrvanePlugin.dll";
  std::printf("types %s\n", TypesOf(path).c_str());
  const HMODULE library = LoadLibraryW(path);
  const auto getEntryPoints = reinterpret_cast<NP_GetEntryPointsFunc>(
      reinterpret_cast<void*>(GetProcAddress(library, "NP_GetEntryPoints")));
  const auto initialize =
      reinterpret_cast<NP_InitializeFunc>(reinterpret_cast<void*>(GetProcAddress(library, "NP_Initialize")));
  const auto shutdown =
      reinterpret_cast<NP_ShutdownFunc>(reinterpret_cast<void*>(GetProcAddress(library, "NP_Shutdown")));
  std::printf("loaded %s\n", getEntryPoints && initialize && shutdown ? "yes" : "no");
  if (!getEntryPoints || !initialize || !shutdown) return 1;

  // As browsers on Windows do: the plug-in's table first, then the browser's.
  NPPluginFuncs plugin{};
  plugin.size = sizeof(plugin);
  std::printf("NP_GetEntryPoints %d\n", getEntryPoints(&plugin));
  const bool offered = plugin.newp && plugin.destroy && plugin.setwindow && plugin.getvalue;
  std::printf("offered %s\n", offered ? "yes" : "no");
  NPNetscapeFuncs browser = MakeBrowser();
  std::printf("NP_Initialize %d\n", initialize(&browser));
  if (!offered) return 1;
  const char* name = nullptr;
  plugin.getvalue(nullptr, NPPVpluginNameString, &name);
  std::printf("name %s\n", name ? name : "(none)");

  const HWND page = MakePage(0);
  NPP_t instance{nullptr, nullptr};
  char type[] = "application/x-flash";
  char typeName[] = "type";
  char widthName[] = "width";
  char heightName[] = "height";
  char width[] = "320";
  char height[] = "240";
  char* attributes[] = {typeName, widthName, heightName};
  char* values[] = {type, width, height};
  std::printf("NPP_New %d\n", plugin.newp(type, &instance, NP_EMBED, 3, attributes, values, nullptr));
  NPWindow window{page, 0, 0, 320, 240, {0, 0, 240, 320}, NPWindowTypeWindow};
  std::printf("NPP_SetWindow %d\n", plugin.setwindow(&instance, &window));
  NPObject* root = nullptr;
  std::printf("NPP_GetValue %d\n", plugin.getvalue(&instance, NPPVpluginScriptableNPObject, &root));
  if (!root) return 1;

  // Scripts make objects, call their methods, and write and read their properties.
  NPVariant point = Call(root, "CreatePoint3d");
  NPVariant placed = Call(ObjectIn(point), "SetValue", {Number(12.5), Number(41.9), Integer(0)});
  NPVariant x = Get(ObjectIn(point), "X");
  NPVariant y = Get(ObjectIn(point), "Y");
  std::printf("point %g %g\n", NumberIn(x), NumberIn(y));
  Set(root, "testString", Text("kept"));
  NPVariant kept = Get(root, "testString");
  std::printf("property %s\n", TextIn(kept).c_str());
  NPVariant echoed = Call(root, "echo", {Text("hello")});
  std::printf("echo %s\n", TextIn(echoed).c_str());
  // A script hears the framework's reason as its exception.
  bool returned = false;
  NPVariant refused = Call(root, "echo", {Text("hello"), Integer(2)}, &returned);
  std::printf("refused %s\n", returned ? "(it returned)" : exception.c_str());
  for (NPVariant* value : {&placed, &x, &y, &kept, &echoed, &refused}) ReleaseVariantValue(value);

  // A listener hears the event once the call that fired it has returned, from the message loop.
  NPObject* listener = CreateObject(&instance, &functionClass);
  const auto& heard = *static_cast<Function*>(listener);
  NPVariant added = Call(root, "addEventListener",
                         {Text("test"), Object(listener), NPVariant{NPVariantType_Bool, {false}}}, &returned);
  std::printf("listened %s\n", returned ? "yes" : "no");
  NPVariant fired = Call(root, "testEvent");
  for (int wait = 0; wait < 50 && heard.calls == 0; ++wait) PumpFor(100);  // however slow the machine
  std::printf("heard %d with %u values, %d while a script ran\n", heard.calls, heard.values,
              heard.callsInScripts);
  ReleaseVariantValue(&added);
  ReleaseVariantValue(&fired);

  NPVariant globe = Get(root, "Globe");
  Unpack(&instance, ObjectIn(globe));
  Fly(root, ObjectIn(globe));
  ReleaseVariantValue(&globe);

  // The plug-in drew in a window of its own, inside the page's.
  HWND child = FindWindowExW(page, nullptr, nullptr, nullptr);
  RECT area{};
  GetClientRect(child, &area);
  std::printf("child %s %ldx%ld\n", child && child == GetWindow(page, GW_CHILD) ? "yes" : "no", area.right,
              area.bottom);
  if (child) DescribePicture(child, count > 1 ? arguments[1] : nullptr);

  // The element shrinks, and then moves to another window of the page's.
  window.width = 200;
  window.height = 150;
  plugin.setwindow(&instance, &window);
  GetClientRect(child, &area);
  std::printf("resized %ldx%ld\n", area.right, area.bottom);
  const HWND other = MakePage(400);
  window.window = other;
  std::printf("moved %d\n", plugin.setwindow(&instance, &window));
  std::printf("children %d in the old window, %d in the new\n", ChildrenOf(page), ChildrenOf(other));

  // Once the element has gone, what a script still holds refuses every call.
  NPSavedData* saved = nullptr;
  std::printf("NPP_Destroy %d\n", plugin.destroy(&instance, &saved));
  std::printf("remaining %d\n", ChildrenOf(other));
  NPVariant late = Call(ObjectIn(point), "SetValue", {Number(1), Number(2), Number(3)}, &returned);
  std::printf("afterwards %s\n", returned ? "(it returned)" : exception.c_str());
  ReleaseVariantValue(&late);
  ReleaseVariantValue(&point);
  ReleaseObject(root);
  ReleaseObject(listener);
  std::printf("objects %zu\ndeallocated %d\n", objects.size(), functionsDeallocated);

  std::printf("NP_Shutdown %d\n", shutdown());
  FreeLibrary(library);
  std::printf("unloaded %s\n", GetModuleHandleW(L"npOrvanePlugin.dll") ? "no" : "yes");
  std::printf("unfreed %zu\nmisfreed %d\n", allocations.size(), misfreed);
  DestroyWindow(other);
  DestroyWindow(page);
  std::puts("done");
}
