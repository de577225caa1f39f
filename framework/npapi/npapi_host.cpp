#include "framework/npapi/npapi_host.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include <cmath>

#include "framework/npapi/browser.h"
#include "framework/npapi/poster.h"
#include "framework/npapi/script_object.h"

namespace FB::Npapi {
namespace {

// More than any page can mean to hand over at once, and no more than a string can hold.
constexpr double kMostBytes = 1 << 30;

NPObject* ObjectIn(const JSObject& value) { return static_cast<const PageObject&>(value).Get(); }

bool IsFunction(const JSObject&) { return true; }  // the browser says so when it is called

bool SameObject(const JSObject& first, const JSObject& second) { return ObjectIn(first) == ObjectIn(second); }

// A number read from the page, or NaN.
double NumberIn(const NPVariant& value) {
  if (value.type == NPVariantType_Int32) return value.value.intValue;
  if (value.type == NPVariantType_Double) return value.value.doubleValue;
  return NAN;
}

}  // namespace

PageObject::PageObject(NPObject* object) : object_(Browser().retainobject(object)) {}

PageObject::~PageObject() { Browser().releaseobject(object_); }

variant FromBrowser(const NPVariant& value) {
  switch (value.type) {
    case NPVariantType_Void:
      return {};
    case NPVariantType_Null:
      return FBNull{};
    case NPVariantType_Bool:
      return value.value.boolValue;
    case NPVariantType_Int32:
      return value.value.intValue;
    case NPVariantType_Double:
      return value.value.doubleValue;
    case NPVariantType_String:
      return std::string(value.value.stringValue.UTF8Characters, value.value.stringValue.UTF8Length);
    case NPVariantType_Object:
      if (!value.value.objectValue) return FBNull{};
      if (JSAPIPtr own = WrapperOf(value.value.objectValue)) return own;
      return JSObjectPtr(boost::make_shared<PageObject>(value.value.objectValue));
  }
  return {};
}

void ToBrowser(const variant& value, NpapiHost& host, NPVariant& out) {
  out.type = NPVariantType_Void;
  value.Visit(Overloaded{
      [&](FBVoid) {},
      [&](FBNull) { out.type = NPVariantType_Null; },
      [&](bool truth) {
        out.type = NPVariantType_Bool;
        out.value.boolValue = truth;
      },
      [&](double number) {
        out.type = NPVariantType_Double;
        out.value.doubleValue = number;
      },
      [&](const std::string& text) {
        out.value.stringValue = {BrowserCopy(text), static_cast<uint32_t>(text.size())};
        out.type = NPVariantType_String;
      },
      [&](const JSAPIPtr& object) {
        out.value.objectValue = host.ObjectOf(object);
        out.type = NPVariantType_Object;
      },
      [&](const JSObjectPtr& object) {
        out.value.objectValue = Browser().retainobject(ObjectIn(*object));
        out.type = NPVariantType_Object;
      },
  });
}

NpapiHost::NpapiHost(NPP npp) : ListeningHost({&IsFunction, &SameObject}), npp_(npp) {}

NpapiHost::~NpapiHost() = default;

NPObject* NpapiHost::ObjectOf(const JSAPIPtr& object) {
  const auto found = wrappers_.find(object.get());
  if (found != wrappers_.end()) return Browser().retainobject(found->second);
  NPObject* made = NewScriptObject(npp_, boost::static_pointer_cast<NpapiHost>(object->GetHost()), object);
  wrappers_.emplace(object.get(), made);
  return made;
}

void NpapiHost::ScheduleDelivery() {
  if (!poster_) poster_ = std::make_unique<Poster>(npp_, [this] { DeliverEvents(); });
  poster_->Post();
}

void NpapiHost::Call(const JSObject& function, const VariantList& values) {
  std::vector<NPVariant> arguments(values.size());
  for (size_t i = 0; i < values.size(); ++i) ToBrowser(values[i], *this, arguments[i]);
  NPVariant result{NPVariantType_Void, {}};
  if (Browser().invokeDefault(npp_, ObjectIn(function), arguments.data(),
                              static_cast<uint32_t>(arguments.size()), &result))
    Browser().releasevariantvalue(&result);
  for (NPVariant& argument : arguments) Browser().releasevariantvalue(&argument);
}

std::optional<std::string> NpapiHost::ReadBytes(const JSObject& given) {
  NPObject* array = ObjectIn(given);
  const auto read = [&](NPIdentifier name) -> double {
    NPVariant value{NPVariantType_Void, {}};
    if (!Browser().getproperty(npp_, array, name, &value)) return NAN;
    const double number = NumberIn(value);
    Browser().releasevariantvalue(&value);
    return number;
  };
  const double length = read(Browser().getstringidentifier("length"));
  if (!(length >= 0 && length <= kMostBytes) || length != std::floor(length)) return std::nullopt;
  std::string bytes(static_cast<size_t>(length), '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const double element = read(Browser().getintidentifier(static_cast<int32_t>(i)));
    if (std::isnan(element)) return std::nullopt;
    bytes[i] = static_cast<char>(static_cast<int>(std::fmod(element, 256.0)));
  }
  return bytes;
}

}  // namespace FB::Npapi
