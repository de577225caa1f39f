#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/variant.h"

namespace FB {

// The browser as one plug-in sees it. Each kind of host derives from this.
class BrowserHost {
 public:
  virtual ~BrowserHost() = default;

  // Hands an event to the page's listeners, once the current call from the browser has returned.
  virtual void PostEvent(std::string_view name, const VariantList& values) = 0;

  // Lets go of the objects that the host keeps alive for scripts.
  virtual void freeRetainedObjects();

  // From here on, the plug-in's objects refuse every call.
  void shutdown() { shutDown_ = true; }
  bool isShutDown() const { return shutDown_; }

  // The values that scripts store on an object under names of their own. The host keeps them, since only it
  // can undo a cycle through them.
  virtual variant GetAttribute(JSAPIAuto& object, const std::string& name);
  virtual void SetAttribute(JSAPIAuto& object, const std::string& name, const variant& value);
  void ForgetAttributes(const JSAPIAuto& object);

  // The bytes of a binary array of the page's. Nothing for a value of any other kind.
  virtual std::optional<std::string> ReadBytes(const JSObject& value);

 private:
  bool shutDown_ = false;
  std::unordered_map<const JSAPIAuto*, std::map<std::string, variant>> attributes_;
};

using BrowserHostPtr = boost::shared_ptr<BrowserHost>;

}  // namespace FB
