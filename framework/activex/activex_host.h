#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/activex/com_base.h"
#include "framework/browser_host.h"

namespace FB::ActiveX {

class MessageWindow;
class ScriptDispatch;

// A value of the script's own, such as a function or an array, kept as the script gave it.
class ComValue : public JSObject {
 public:
  explicit ComValue(const VARIANT& value);
  ~ComValue() override;
  const VARIANT& Get() const { return value_; }

 private:
  VARIANT value_;
};

// The script engine of one control, as the framework sees it.
class ActiveXHost : public BrowserHost {
 public:
  ActiveXHost();
  ~ActiveXHost() override;

  // The script object of a wrapper, with a reference for the caller: the same one while it lives.
  IDispatch* DispatchOf(const JSAPIPtr& object);
  void Forget(const JSAPIAuto& object) { wrappers_.erase(&object); }

  // Every name that a script uses on any object has one number.
  DISPID IdOf(const std::string& name);
  const std::string* NameOf(DISPID id) const;

  // Listeners of the page's, for an event's name with or without "on". Events reach them from the message
  // loop, once the call that fired them has returned.
  void AddListener(const std::string& event, IDispatch& listener);
  void RemoveListener(const std::string& event, IDispatch& listener);
  void PostEvent(std::string_view name, const VariantList& values) override;
  // Of a one-dimensional safe array.
  std::optional<std::string> ReadBytes(const JSObject& value) override;

 private:
  struct Listener {
    std::string event;
    Held<IDispatch> function;
  };
  struct Event {
    std::string name;
    VariantList values;
  };

  void DeliverEvents();

  std::unordered_map<const JSAPIAuto*, ScriptDispatch*> wrappers_;  // each removes itself as it goes
  std::vector<Listener> listeners_;
  std::vector<Event> events_;
  std::unique_ptr<MessageWindow> window_;  // made with the first listener
  std::vector<std::string> names_;
  std::unordered_map<std::string, DISPID> ids_;
};

// Script values to and from COM's, which own what they hold.
variant FromVariant(const VARIANT& value);
void ToVariant(const variant& value, ActiveXHost& host, VARIANT& out);
BSTR NewBstr(std::string_view utf8);

}  // namespace FB::ActiveX
