/*
 * Carries values and calls from plug-in objects to the page's script. The page's functions take
 * few arguments: values are first pushed one by one with Send and SendText, and a closing call
 * such as PagePostEvent then takes them off the page's stack. The order of pushes is therefore
 * part of each call's contract. What comes back is an index into the page's own values, or bytes
 * copied into a buffer.
 */
#include "framework/web/web_host.h"

#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/jsapi_auto.h"
#include "platform/web/page_link.h"

// Supplied by page/script_objects.js.
PAGE_IMPORT("script", "receiveUndefined") void PageReceiveUndefined();
PAGE_IMPORT("script", "receiveNull") void PageReceiveNull();
PAGE_IMPORT("script", "receiveBool") void PageReceiveBool(bool value);
PAGE_IMPORT("script", "receiveNumber") void PageReceiveNumber(double value);
PAGE_IMPORT("script", "receiveText") void PageReceiveText(const char* text, size_t length);
PAGE_IMPORT("script", "receivePageValue") void PageReceivePageValue(int index);
PAGE_IMPORT("script", "receiveObject")
void PageReceiveObject(int host, const void* object, const void* table);
// These three take their further arguments from the stack of received values.
PAGE_IMPORT("script", "postEvent") void PagePostEvent(int host, size_t valueCount);
PAGE_IMPORT("script", "readAttribute") int PageReadAttribute();
PAGE_IMPORT("script", "writeAttribute") void PageWriteAttribute();
// Answers the size of a page value's bytes, or -1; the second call copies them.
PAGE_IMPORT("script", "readBytes") int PageReadBytes(int index);
PAGE_IMPORT("script", "takeBytes") void PageTakeBytes(char* bytes);

namespace FB::Web {

double answeredNumber = 0;

void SendText(std::string_view text) { PageReceiveText(text.data(), text.size()); }

// The cast is unchecked, so the object's host must be a WebHost.
WebHost& WebHost::Of(const JSAPIAuto& object) { return static_cast<WebHost&>(*object.GetHost()); }

void WebHost::Send(const variant& value) {
  value.Visit(Overloaded{
      [](FBVoid) { PageReceiveUndefined(); },
      [](FBNull) { PageReceiveNull(); },
      [](bool truth) { PageReceiveBool(truth); },
      [](double number) { PageReceiveNumber(number); },
      [](const std::string& text) { SendText(text); },
      [](const JSObjectPtr& object) { PageReceivePageValue(static_cast<PageValue&>(*object).index); },
      [](const JSAPIPtr& object) {
        WebHost& host = Of(*object);
        // Kept by the object's own host, and once however often it is sent, so a single Release
        // lets it go.
        host.retained_.try_emplace(object.get(), object);
        PageReceiveObject(host.id_, object.get(), &object->GetClass());
      },
  });
}

void WebHost::PostEvent(std::string_view name, const VariantList& values) {
  SendText(name);
  for (const variant& value : values) Send(value);
  // The count leaves out the name: for two values the stack holds the name, then both values, and
  // the count is 2.
  PagePostEvent(id_, values.size());
}

variant WebHost::GetAttribute(JSAPIAuto& object, const std::string& name) {
  Send(object.shared_from_this());
  SendText(name);
  // Even a number or undefined comes back as a page value, known only by its index.
  return JSObjectPtr(boost::make_shared<PageValue>(PageReadAttribute()));
}

void WebHost::SetAttribute(JSAPIAuto& object, const std::string& name, const variant& value) {
  Send(object.shared_from_this());
  SendText(name);
  Send(value);
  PageWriteAttribute();
}

std::optional<std::string> WebHost::ReadBytes(const JSObject& value) {
  const int size = PageReadBytes(static_cast<const PageValue&>(value).index);
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  // No index is passed here, so this must directly follow the PageReadBytes call for the same
  // value.
  PageTakeBytes(bytes.data());
  return bytes;
}

}  // namespace FB::Web
