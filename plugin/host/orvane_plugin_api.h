#pragma once

#include <boost/smart_ptr/weak_ptr.hpp>

#include "framework/scriptable.h"

class KyAGlobeAPI;
class OrvanePlugin;
namespace KyC {
class KyGlobe3DWindow;
}

// The root object: what the page sees of the plug-in element, and the only object that fires events.
// A script may keep it after the plug-in is gone.
class OrvanePluginAPI : public FB::Scriptable<OrvanePluginAPI> {
 public:
  OrvanePluginAPI(const boost::shared_ptr<OrvanePlugin>& plugin, FB::BrowserHostPtr host)
      : Scriptable(std::move(host)), plugin_(plugin) {}

  static void Declare(Names& names);

  template <class... Values>
  void Fire(const FB::EventOf<Values...>& event, std::type_identity_t<Values>... values) {
    FireEvent(event.name, {FB::MarshalOf<Values>::Write(values, GetHost())...});
  }

 private:
  static void DeclareFactories(Names& names);

  template <class Wrapped>
  boost::shared_ptr<Wrapped> Create() {
    return boost::make_shared<Wrapped>(GetHost());
  }

  // Fires an event at a script's request.
  template <const auto& kEvent, class... Values>
  void FireForScript(Values... values) {
    Fire(kEvent, values...);
  }

  KyC::KyGlobe3DWindow* GetEngineWindow() const;
  boost::shared_ptr<KyAGlobeAPI> GetGlobe();
  FB::variant Echo(const FB::variant& value);

  boost::weak_ptr<OrvanePlugin> plugin_;
  std::string testString_;
};
