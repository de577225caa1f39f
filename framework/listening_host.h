#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/browser_host.h"
#include "framework/class_table.h"

namespace FB {

// A host that keeps the page's listeners itself and delivers their events later, from the browser's
// loop, once the call from the browser that fired them has returned. Events are named with or without
// "on". The functions are the page's own values, which only the host can tell apart and call.
class ListeningHost : public BrowserHost {
 public:
  // The four methods through which a page adds and removes listeners on any object of the plug-in.
  static bool IsListenerMethod(std::string_view name);
  // Adds or removes by one of them, with its arguments: the event's name and a function.
  void Listen(std::string_view method, const Arguments& arguments);

  // An event that no listener waits for is dropped.
  void PostEvent(std::string_view name, const VariantList& values) override;
  void freeRetainedObjects() override;

 protected:
  struct FunctionKind {
    bool (*isFunction)(const JSObject& value);
    bool (*same)(const JSObject& first, const JSObject& second);
  };
  explicit ListeningHost(FunctionKind kind) : kind_(kind) {}

  // Arranges for DeliverEvents to run once the current call from the browser has returned.
  virtual void ScheduleDelivery() = 0;
  // Whether anyone besides the page's listeners hears every event, told of each by Announce first.
  virtual bool HasAudience() const { return false; }
  virtual void Announce(std::string_view /*event*/, const VariantList& /*values*/) {}
  // A listener that throws harms nothing.
  virtual void Call(const JSObject& function, const VariantList& values) = 0;
  // A listener may add or remove listeners, or fire further events, while it runs.
  void DeliverEvents();

 private:
  struct Listener {
    std::string event;
    JSObjectPtr function;
  };
  struct Event {
    std::string name;
    VariantList values;
  };

  FunctionKind kind_;
  std::vector<Listener> listeners_;
  std::vector<Event> events_;
};

}  // namespace FB
