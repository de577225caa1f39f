#include "framework/listening_host.h"

#include <algorithm>
#include <array>

#include "framework/errors.h"

namespace FB {
namespace {

constexpr std::array<std::string_view, 4> kListenerMethods = {"addEventListener", "attachEvent",
                                                              "removeEventListener", "detachEvent"};

std::string WithoutOn(std::string_view event) {
  return std::string(event.starts_with("on") ? event.substr(2) : event);
}

}  // namespace

bool ListeningHost::IsListenerMethod(std::string_view name) {
  return std::find(kListenerMethods.begin(), kListenerMethods.end(), name) != kListenerMethods.end();
}

void ListeningHost::Listen(std::string_view method, const Arguments& arguments) {
  if (arguments.size() < 2 || !arguments[0].is_of_type<std::string>() ||
      !arguments[1].is_of_type<JSObjectPtr>() || !kind_.isFunction(*arguments[1].cast<JSObjectPtr>()))
    throw invalid_arguments("A listener needs the event's name and a function");
  const std::string event = WithoutOn(arguments[0].cast<std::string>());
  const auto& function = arguments[1].cast<JSObjectPtr>();
  if (method == "addEventListener" || method == "attachEvent") {
    listeners_.push_back({event, function});
    return;
  }
  const auto same = [&](const Listener& held) {
    return held.event == event && kind_.same(*held.function, *function);
  };
  if (const auto found = std::find_if(listeners_.begin(), listeners_.end(), same); found != listeners_.end())
    listeners_.erase(found);
}

void ListeningHost::PostEvent(std::string_view name, const VariantList& values) {
  if (listeners_.empty() && !HasAudience()) return;
  events_.push_back({WithoutOn(name), values});
  if (events_.size() == 1) ScheduleDelivery();
}

void ListeningHost::freeRetainedObjects() {
  const auto dropped = std::exchange(listeners_, {});
  events_.clear();
  BrowserHost::freeRetainedObjects();
}

void ListeningHost::DeliverEvents() {
  for (const Event& event : std::exchange(events_, {})) {
    Announce(event.name, event.values);
    std::vector<JSObjectPtr> called;
    for (const Listener& listener : listeners_) {
      if (listener.event == event.name) called.push_back(listener.function);
    }
    for (const JSObjectPtr& function : called) Call(*function, event.values);
  }
}

}  // namespace FB
