#include "framework/npapi/script_object.h"

#include <algorithm>

#include "framework/errors.h"
#include "framework/npapi/browser.h"
#include "framework/npapi/npapi_host.h"

namespace FB::Npapi {
namespace {

// A wrapper as the page's scripts see it. It answers by the object's names: methods, properties, then
// attributes; failures become the script's exceptions, with the framework's message.
struct ScriptObject : NPObject {
  boost::shared_ptr<NpapiHost> host;
  JSAPIPtr object;  // let go when the browser invalidates the object
};

ScriptObject& Own(NPObject* object) { return static_cast<ScriptObject&>(*object); }

JSAPIAuto& Target(NPObject* object) {
  ScriptObject& own = Own(object);
  if (!own.object) throw object_invalidated();
  return *own.object;
}

// No method takes more than the list holds; beyond that, a method ignores the rest or refuses by its count.
Arguments ArgumentsOf(const NPVariant* given, uint32_t count) {
  Arguments arguments;
  for (uint32_t i = 0; i < std::min<uint32_t>(count, Arguments::static_capacity); ++i)
    arguments.push_back(FromBrowser(given[i]));
  return arguments;
}

// Runs one entry from the browser; a failure becomes the script's exception.
template <class Action>
bool Answer(NPObject* object, NPVariant* result, Action&& action) {
  variant answer;
  std::string failure;
  if (!Guard([&] { answer = action(); }, [&](std::string_view message) { failure = message; })) {
    Browser().setexception(object, failure.c_str());
    return false;
  }
  if (result) ToBrowser(answer, *Own(object).host, *result);
  return true;
}

NPObject* Allocate(NPP, NPClass*) { return new ScriptObject; }

void Deallocate(NPObject* object) {
  ScriptObject* own = &Own(object);
  if (own->object) own->host->Forget(*own->object);
  delete own;
}

void Invalidate(NPObject* object) {
  ScriptObject& own = Own(object);
  if (own.object) own.host->Forget(*std::exchange(own.object, nullptr));
}

bool HasMethod(NPObject* object, NPIdentifier name) {
  const std::string text = NameOf(name);
  const ScriptObject& own = Own(object);
  return ListeningHost::IsListenerMethod(text) || (own.object && own.object->GetClass().FindMethod(text));
}

bool Invoke(NPObject* object, NPIdentifier name, const NPVariant* given, uint32_t count, NPVariant* result) {
  return Answer(object, result, [&]() -> variant {
    const std::string text = NameOf(name);
    Arguments arguments = ArgumentsOf(given, count);
    if (ListeningHost::IsListenerMethod(text)) {
      Target(object).RequireValid();
      Own(object).host->Listen(text, arguments);
      return {};
    }
    return Target(object).Invoke(text, arguments);
  });
}

// Calling the object itself, as a method read from another one is called.
bool InvokeDefault(NPObject* object, const NPVariant* given, uint32_t count, NPVariant* result) {
  return Answer(object, result, [&] {
    Arguments arguments = ArgumentsOf(given, count);
    return Target(object).Invoke("", arguments);
  });
}

// Every name that is not a method may be a property: a script may store its own values under it. But the
// element's other names are the DOM's.
bool HasProperty(NPObject* object, NPIdentifier name) {
  const ScriptObject& own = Own(object);
  if (!Browser().identifierisstring(name)) return false;
  const std::string text = NameOf(name);
  if (ListeningHost::IsListenerMethod(text)) return false;
  if (!own.object) return true;  // for the browser to hear that the object is gone
  const ClassTable& names = own.object->GetClass();
  if (own.host->IsElement(*own.object))
    return names.FindProperty(text) || !own.host->GetAttribute(*own.object, text).empty();
  return !names.FindMethod(text);
}

bool GetProperty(NPObject* object, NPIdentifier name, NPVariant* result) {
  return Answer(object, result, [&] { return Target(object).GetProperty(NameOf(name)); });
}

bool SetProperty(NPObject* object, NPIdentifier name, const NPVariant* value) {
  return Answer(object, nullptr, [&] {
    Target(object).SetProperty(NameOf(name), FromBrowser(*value));
    return variant();
  });
}

bool RemoveProperty(NPObject*, NPIdentifier) { return false; }

NPClass scriptClass = {
    kNpClassStructVersion, &Allocate,    &Deallocate,  &Invalidate,     &HasMethod, &Invoke, &InvokeDefault,
    &HasProperty,          &GetProperty, &SetProperty, &RemoveProperty, nullptr,    nullptr};

}  // namespace

NPObject* NewScriptObject(NPP npp, boost::shared_ptr<NpapiHost> host, JSAPIPtr object) {
  NPObject* made = Browser().createobject(npp, &scriptClass);
  if (!made) throw std::bad_alloc();
  Own(made).host = std::move(host);
  Own(made).object = std::move(object);
  return made;
}

JSAPIPtr WrapperOf(NPObject* object) { return object->_class == &scriptClass ? Own(object).object : nullptr; }

}  // namespace FB::Npapi
