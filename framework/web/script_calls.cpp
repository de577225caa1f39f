// What page/script_objects.js calls. It puts the arguments one by one, then makes the call.

#include <boost/smart_ptr/make_shared_object.hpp>

#include "framework/jsapi_auto.h"
#include "framework/web/web_host.h"
#include "platform/web/page_link.h"

namespace FB::Web {
namespace {

Arguments arguments;

variant& ArgumentAt(size_t index) {
  arguments.resize(index + 1);
  return arguments.back();
}

// For the arguments that need memory.
template <class Make>
bool TryPut(size_t index, Make make) {
  return Guard([&] { ArgumentAt(index) = make(); }, &SendText);
}

template <class Action>
Outcome AnswerWithArguments(Action action) {
  const Outcome outcome = Answer(action);
  arguments.clear();
  return outcome;
}

void SendAddress(const void* address) {
  WebHost::Send(static_cast<double>(reinterpret_cast<std::uintptr_t>(address)));
}

void SendMembers(const ClassTable::Members& members) {
  for (const auto& [name, member] : members) {
    SendText(name);
    SendAddress(&member);
  }
}

}  // namespace

PAGE_EXPORT("maxArguments") size_t MaxArguments() { return Arguments::static_capacity; }
PAGE_EXPORT("putUndefined") void PutUndefined(size_t index) { ArgumentAt(index) = {}; }
PAGE_EXPORT("putNull") void PutNull(size_t index) { ArgumentAt(index) = FBNull{}; }
PAGE_EXPORT("putBool") void PutBool(size_t index, bool value) { ArgumentAt(index) = value; }
PAGE_EXPORT("putNumber") void PutNumber(size_t index, double value) { ArgumentAt(index) = value; }
PAGE_EXPORT("putObject") void PutObject(size_t index, JSAPIAuto* object) {
  ArgumentAt(index) = object->shared_from_this();
}

PAGE_EXPORT("putPageValue") bool PutPageValue(size_t index, int at) {
  return TryPut(index, [&] { return JSObjectPtr(boost::make_shared<PageValue>(at)); });
}

// Answers where the page is to write the text's bytes, or null.
PAGE_EXPORT("putText") const char* PutText(size_t index, size_t length) {
  const bool put = TryPut(index, [&] { return std::string(length, '\0'); });
  return put ? arguments.back().cast<std::string>().data() : nullptr;
}

PAGE_EXPORT("answeredNumber") const double* AnsweredNumber() { return &answeredNumber; }

PAGE_EXPORT("invoke") int Invoke(JSAPIAuto* object, const Member* method, size_t argumentCount) {
  arguments.resize(argumentCount);
  return AnswerWithArguments([&] { return object->Invoke(*method, arguments); });
}

PAGE_EXPORT("getProperty") int GetProperty(JSAPIAuto* object, const Member* property) {
  return Answer([&] { return object->GetProperty(*property); });
}

PAGE_EXPORT("setProperty") int SetProperty(JSAPIAuto* object, const Member* property) {
  return AnswerWithArguments([&] {
    object->SetProperty(*property, arguments.front());
    return variant();
  });
}

PAGE_EXPORT("release") void Release(JSAPIAuto* object) { WebHost::Of(*object).Release(*object); }

PAGE_EXPORT("baseOf") const ClassTable* BaseOf(const ClassTable* table) { return table->GetBase(); }
PAGE_EXPORT("sendClassName") void SendClassName(const ClassTable* table) { SendText(table->GetName()); }
PAGE_EXPORT("sendMethods") void SendMethods(const ClassTable* table) { SendMembers(table->GetOwnMethods()); }
PAGE_EXPORT("sendProperties") void SendProperties(const ClassTable* table) {
  SendMembers(table->GetOwnProperties());
}

PAGE_EXPORT("sendReservedNames") void SendReservedNames() {
  for (const std::string_view name : JSAPIAuto::ReservedNames()) SendText(name);
}

}  // namespace FB::Web
