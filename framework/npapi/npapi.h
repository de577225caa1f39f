#pragma once

// The browser plug-in interface, as far as this library speaks it: the types, numbers and tables that a
// browser and a plug-in pass each other. Their layout is the browser's, so nothing here may be reordered.
// Entries of the browser's table that the library never calls are kept as plain pointers, and it ends with
// the last one that the library calls.

#include <cstdint>

#ifdef _WIN32
#define NP_ENTRY __stdcall  // the library's three exports; the tables' functions are of the C convention
#else
#define NP_ENTRY
#endif

extern "C" {

using NPError = int16_t;
using NPReason = int16_t;
using NPBool = unsigned char;
using NPUTF8 = char;
using NPIdentifier = void*;

constexpr NPError NPERR_NO_ERROR = 0;
constexpr NPError NPERR_GENERIC_ERROR = 1;
constexpr NPError NPERR_INVALID_INSTANCE_ERROR = 2;
constexpr NPError NPERR_INVALID_FUNCTABLE_ERROR = 3;
constexpr NPError NPERR_OUT_OF_MEMORY_ERROR = 5;
constexpr NPError NPERR_INCOMPATIBLE_VERSION_ERROR = 8;
constexpr NPError NPERR_INVALID_PARAM = 9;

constexpr int kNpVersionMajor = 0;
constexpr int kNpVersionMinor = 27;

struct NPP_t {
  void* pdata;  // the plug-in's
  void* ndata;  // the browser's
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

struct NPWindow {
  void* window;  // a window handle, or nothing for a plug-in without a window of its own
  int32_t x;
  int32_t y;
  uint32_t width;
  uint32_t height;
  NPRect clipRect;
#ifndef _WIN32
  void* ws_info;
#endif
  NPWindowType type;
};

struct NPStream {
  void* pdata;
  void* ndata;
  const char* url;
  uint32_t end;
  uint32_t lastmodified;
  void* notifyData;
  const char* headers;
};

enum NPPVariable {
  NPPVpluginNameString = 1,
  NPPVpluginDescriptionString = 2,
  NPPVpluginWindowBool = 3,
  NPPVpluginNeedsXEmbed = 14,
  NPPVpluginScriptableNPObject = 15,
};

enum NPNVariable {
  NPNVWindowNPObject = 15,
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

constexpr uint32_t kNpClassStructVersion = 3;

struct NPClass {
  uint32_t structVersion;
  NPObject* (*allocate)(NPP npp, NPClass* type);
  void (*deallocate)(NPObject* object);
  void (*invalidate)(NPObject* object);
  bool (*hasMethod)(NPObject* object, NPIdentifier name);
  bool (*invoke)(NPObject* object, NPIdentifier name, const NPVariant* arguments, uint32_t count,
                 NPVariant* result);
  bool (*invokeDefault)(NPObject* object, const NPVariant* arguments, uint32_t count, NPVariant* result);
  bool (*hasProperty)(NPObject* object, NPIdentifier name);
  bool (*getProperty)(NPObject* object, NPIdentifier name, NPVariant* result);
  bool (*setProperty)(NPObject* object, NPIdentifier name, const NPVariant* value);
  bool (*removeProperty)(NPObject* object, NPIdentifier name);
  bool (*enumerate)(NPObject* object, NPIdentifier** names, uint32_t* count);
  bool (*construct)(NPObject* object, const NPVariant* arguments, uint32_t count, NPVariant* result);
};

struct NPObject {
  NPClass* _class;
  uint32_t referenceCount;
};

// What the browser offers the plug-in.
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
  void* uagent;
  void* (*memalloc)(uint32_t size);
  void (*memfree)(void* memory);
  void* memflush;
  void* reloadplugins;
  void* getJavaEnv;
  void* getJavaPeer;
  void* geturlnotify;
  void* posturlnotify;
  NPError (*getvalue)(NPP npp, NPNVariable variable, void* value);
  NPError (*setvalue)(NPP npp, NPPVariable variable, void* value);
  void* invalidaterect;
  void* invalidateregion;
  void* forceredraw;
  NPIdentifier (*getstringidentifier)(const NPUTF8* name);
  void* getstringidentifiers;
  NPIdentifier (*getintidentifier)(int32_t number);
  bool (*identifierisstring)(NPIdentifier name);
  NPUTF8* (*utf8fromidentifier)(NPIdentifier name);
  int32_t (*intfromidentifier)(NPIdentifier name);
  NPObject* (*createobject)(NPP npp, NPClass* type);
  NPObject* (*retainobject)(NPObject* object);
  void (*releaseobject)(NPObject* object);
  void* invoke;
  bool (*invokeDefault)(NPP npp, NPObject* object, const NPVariant* arguments, uint32_t count,
                        NPVariant* result);
  void* evaluate;
  bool (*getproperty)(NPP npp, NPObject* object, NPIdentifier name, NPVariant* result);
  void* setproperty;
  void* removeproperty;
  void* hasproperty;
  void* hasmethod;
  void (*releasevariantvalue)(NPVariant* value);
  void (*setexception)(NPObject* object, const NPUTF8* message);
  void* pushpopupsenabledstate;
  void* poppopupsenabledstate;
  void* enumerate;
  void (*pluginthreadasynccall)(NPP npp, void (*call)(void* data), void* data);
};

// What the plug-in offers the browser, up to the last entry that this library fills.
struct NPPluginFuncs {
  uint16_t size;
  uint16_t version;
  NPError (*newp)(char* type, NPP npp, uint16_t mode, int16_t count, char* names[], char* values[],
                  NPSavedData* saved);
  NPError (*destroy)(NPP npp, NPSavedData** saved);
  NPError (*setwindow)(NPP npp, NPWindow* window);
  NPError (*newstream)(NPP npp, char* type, NPStream* stream, NPBool seekable, uint16_t* streamType);
  NPError (*destroystream)(NPP npp, NPStream* stream, NPReason reason);
  void* asfile;
  void* writeready;
  void* write;
  void* print;
  int16_t (*event)(NPP npp, void* event);
  void* urlnotify;
  void* javaClass;
  NPError (*getvalue)(NPP npp, NPPVariable variable, void* value);
  NPError (*setvalue)(NPP npp, NPNVariable variable, void* value);
};

}  // extern "C"
