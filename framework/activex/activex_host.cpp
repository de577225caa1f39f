/*
 * Carries values, calls and events between the framework and a script that speaks COM. FromVariant
 * and ToVariant convert single values, and ArgumentsOf builds whole argument lists from the
 * latter. ScheduleDelivery posts to a message window whose callback runs DeliverEvents; Call
 * reaches one function of the page, while Announce reaches the container's sinks. The host also
 * keeps one wrapper for each object and one number for each name.
 */
#include "framework/activex/activex_host.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/activex/script_dispatch.h"
#include "framework/windows/message_window.h"
#include "platform/windows/text.h"

namespace FB::ActiveX {
namespace {

// Calls a method of the page's, and lets go of the arguments. A call that fails harms nothing.
void CallDispatch(IDispatch& object, DISPID id, std::vector<VARIANT> arguments) {
  // The arguments come by value, but the strings and references in them are owned here: the loop
  // at the end frees them, so the caller must not. The result is dropped, yet it too may own
  // something and has to be cleared.
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  VARIANT result;
  VariantInit(&result);
  object.Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
  VariantClear(&result);
  for (VARIANT& argument : arguments) VariantClear(&argument);
}

constexpr DISPID kFirstName = 1000;  // below are COM's own numbers

// The pointer is borrowed and lives only as long as the value. The cast relies on each JSObject
// that comes here being a ComValue.
IDispatch* DispatchIn(const JSObject& value) {
  const VARIANT& held = static_cast<const ComValue&>(value).Get();
  return V_VT(&held) == VT_DISPATCH ? V_DISPATCH(&held) : nullptr;
}

bool IsFunction(const JSObject& value) { return DispatchIn(value) != nullptr; }

// COM promises one fixed pointer per object only for IUnknown; other interface pointers of the
// same object may differ. Both values must have passed IsFunction, since their pointers are used
// unchecked.
bool SameObject(const JSObject& first, const JSObject& second) {
  IUnknown* a = nullptr;
  IUnknown* b = nullptr;
  DispatchIn(first)->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a));
  DispatchIn(second)->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b));
  const bool same = a == b;
  if (a) a->Release();
  if (b) b->Release();
  return same;
}

}  // namespace

ActiveXHost::ActiveXHost() : ListeningHost({&IsFunction, &SameObject}) {}

ActiveXHost::~ActiveXHost() = default;

ComValue::ComValue(const VARIANT& value) {
  VariantInit(&value_);
  // Follows a by-reference variant to its target, so the copy does not point into a variable of
  // the caller's. The target must be initialised first, because copying clears what it held.
  VariantCopyInd(&value_, const_cast<VARIANT*>(&value));
}

ComValue::~ComValue() { VariantClear(&value_); }

// The length is passed along, so zero characters inside the text survive. The caller owns the
// string.
BSTR NewBstr(std::string_view utf8) {
  const std::wstring wide = Platform::Wide(utf8);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

variant FromVariant(const VARIANT& given) {
  VARIANT value;
  VariantInit(&value);
  // With references resolved here, the switch needs no cases for VT_BYREF.
  VariantCopyInd(&value, const_cast<VARIANT*>(&given));
  variant result;
  switch (V_VT(&value)) {
    case VT_EMPTY:
      break;
    case VT_NULL:
      result = FBNull{};
      break;
    case VT_BOOL:
      result = V_BOOL(&value) != VARIANT_FALSE;
      break;
    case VT_BSTR:
      result = Platform::Utf8({V_BSTR(&value), SysStringLen(V_BSTR(&value))});
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (!V_UNKNOWN(&value)) {
        result = FBNull{};
      } else if (JSAPIPtr own = ScriptDispatch::WrapperOf(V_UNKNOWN(&value))) {
        // An object of the library's own that went out to the script comes back as itself, not as
        // a foreign value.
        result = std::move(own);
      } else {
        result = JSObjectPtr(boost::make_shared<ComValue>(value));
      }
      break;
    default:
      // Arrays stay whole, for ReadBytes. Other kinds go through a double, so a VT_I4 of 7 becomes
      // 7.0; what cannot be converted leaves the result empty.
      if (V_VT(&value) & VT_ARRAY) {
        result = JSObjectPtr(boost::make_shared<ComValue>(value));
      } else if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_R8))) {
        result = V_R8(&value);
      }
  }
  VariantClear(&value);
  return result;
}

// Whatever was in out is overwritten without being freed, so it must own nothing. Afterwards the
// caller has to clear it. A void value leaves it VT_EMPTY.
void ToVariant(const variant& value, ActiveXHost& host, VARIANT& out) {
  VariantInit(&out);
  value.Visit(Overloaded{
      [&](FBVoid) {},
      [&](FBNull) { V_VT(&out) = VT_NULL; },
      [&](bool truth) {
        V_VT(&out) = VT_BOOL;
        V_BOOL(&out) = truth ? VARIANT_TRUE : VARIANT_FALSE;
      },
      [&](double number) {
        V_VT(&out) = VT_R8;
        V_R8(&out) = number;
      },
      [&](const std::string& text) {
        V_VT(&out) = VT_BSTR;
        V_BSTR(&out) = NewBstr(text);
      },
      [&](const JSAPIPtr& object) {
        V_VT(&out) = VT_DISPATCH;
        // DispatchOf has already added the reference that the variant will release.
        V_DISPATCH(&out) = host.DispatchOf(object);
      },
      [&](const JSObjectPtr& object) {
        VariantCopy(&out, const_cast<VARIANT*>(&static_cast<const ComValue&>(*object).Get()));
      },
  });
}

// The map holds plain pointers without a reference, so it keeps no wrapper alive. An entry must
// therefore be gone, through Forget, before its wrapper is, or a dead pointer would be handed out
// here.
IDispatch* ActiveXHost::DispatchOf(const JSAPIPtr& object) {
  const auto found = wrappers_.find(object.get());
  if (found != wrappers_.end()) {
    found->second->AddRef();
    return found->second;
  }
  auto* made = new ScriptDispatch(boost::static_pointer_cast<ActiveXHost>(object->GetHost()), object);
  wrappers_.emplace(object.get(), made);
  return made;
}

DISPID ActiveXHost::IdOf(const std::string& name) {
  // The first name gets 1000, the second 1001, and a known name keeps its number. Names are never
  // removed, as that would shift the numbers scripts may still hold.
  const auto [found, added] = ids_.try_emplace(name, kFirstName + static_cast<DISPID>(names_.size()));
  if (added) names_.push_back(name);
  return found->second;
}

// The pointer leads into names_, so it holds only until IdOf adds another name. COM's own numbers
// give a negative index and thus null.
const std::string* ActiveXHost::NameOf(DISPID id) const {
  const DISPID index = id - kFirstName;
  return index >= 0 && static_cast<size_t>(index) < names_.size() ? &names_[static_cast<size_t>(index)]
                                                                  : nullptr;
}

void ActiveXHost::ScheduleDelivery() {
  if (!window_) window_ = std::make_unique<Windows::MessageWindow>([this] { DeliverEvents(); });
  window_->Post();
}

std::vector<VARIANT> ActiveXHost::ArgumentsOf(const VariantList& values) {
  std::vector<VARIANT> arguments(values.size());
  // For the values a, b, c, slot 0 takes values[2], so the list becomes c, b, a.
  for (size_t i = 0; i < values.size(); ++i) ToVariant(values[values.size() - 1 - i], *this, arguments[i]);
  return arguments;
}

void ActiveXHost::Call(const JSObject& function, const VariantList& values) {
  // DISPID_VALUE names an object's default member, which for a script function is the call itself.
  CallDispatch(*DispatchIn(function), DISPID_VALUE, ArgumentsOf(values));
}

DWORD ActiveXHost::AddSink(IDispatch& sink) {
  // Cookies start at 1 and count on when sinks go, so an old cookie does not hit a newer sink.
  sinks_.emplace_back(++lastCookie_, Share(&sink));
  return lastCookie_;
}

bool ActiveXHost::RemoveSink(DWORD cookie) {
  return std::erase_if(sinks_, [&](const auto& sink) { return sink.first == cookie; }) > 0;
}

void ActiveXHost::freeRetainedObjects() {
  // The list is emptied before any sink is released, since a release can run foreign code that
  // comes back to this host. The sinks themselves go at the end of the method.
  const auto dropped = std::exchange(sinks_, {});
  ListeningHost::freeRetainedObjects();
}

// A sink that knows no such event does not hear it.
void ActiveXHost::Announce(std::string_view event, const VariantList& values) {
  std::vector<Held<IDispatch>> told;
  // A sink may add or remove sinks while it is being told. The copies keep this loop valid and
  // each sink alive until all have been told.
  for (const auto& [cookie, sink] : sinks_) told.push_back(Share(sink.get()));
  BSTR name = NewBstr("on" + std::string(event));
  for (const Held<IDispatch>& sink : told) {
    DISPID id = DISPID_UNKNOWN;
    // Each sink gets freshly made arguments, because CallDispatch frees them. The event "click" is
    // looked up as "onclick".
    if (SUCCEEDED(sink->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)))
      CallDispatch(*sink, id, ArgumentsOf(values));
  }
  SysFreeString(name);
}

std::optional<std::string> ActiveXHost::ReadBytes(const JSObject& given) {
  const VARIANT& value = static_cast<const ComValue&>(given).Get();
  if (!(V_VT(&value) & VT_ARRAY) || !V_ARRAY(&value)) return std::nullopt;
  SAFEARRAY* array = V_ARRAY(&value);
  LONG lower = 0;
  LONG upper = 0;
  // Both bounds are inclusive: 0 to 9 makes ten elements. An empty array has its upper bound below
  // the lower one and gives nothing.
  if (SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
      FAILED(SafeArrayGetUBound(array, 1, &upper)) || lower < 0 || upper < lower)
    return std::nullopt;
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data))) return std::nullopt;
  // As many bytes as the array has elements, which for an array of bytes is all of them.
  std::string bytes(static_cast<const char*>(data), static_cast<size_t>(upper - lower + 1));
  // Pairs with SafeArrayAccessData, which locks the array; a locked array cannot be resized or
  // destroyed.
  SafeArrayUnaccessData(array);
  return bytes;
}

}  // namespace FB::ActiveX
