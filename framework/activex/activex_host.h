#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/activex/com_base.h"
#include "framework/listening_host.h"

namespace FB::Windows {
class MessageWindow;
}

namespace FB::ActiveX {

class ScriptDispatch;

// A value of the script's own, such as a function or an array, kept as the script gave it.
class ComValue : public JSObject {
 public:
  explicit ComValue(const VARIANT& value);
  ComValue(const ComValue&) = delete;
  ComValue& operator=(const ComValue&) = delete;
  ~ComValue() override;
  const VARIANT& Get() const { return value_; }

 private:
  VARIANT value_{};
};

// The script engine of one control, as the framework sees it.
class ActiveXHost : public ListeningHost {
 public:
  ActiveXHost();
  ActiveXHost(const ActiveXHost&) = delete;
  ActiveXHost& operator=(const ActiveXHost&) = delete;
  ~ActiveXHost() override;

  // The script object of a wrapper, with a reference for the caller: the same one while it lives.
  IDispatch* DispatchOf(const JSAPIPtr& object);
  void Forget(const JSAPIAuto& object) { wrappers_.erase(&object); }

  // Every name that a script uses on any object has one number.
  DISPID IdOf(const std::string& name);
  const std::string* NameOf(DISPID id) const;

  // Of a one-dimensional safe array.
  std::optional<std::string> ReadBytes(const JSObject& given) override;

  // The container's sinks of the control's events, by their cookies. Each hears every event, at the name
  // of the event with "on".
  DWORD AddSink(IDispatch& sink);
  bool RemoveSink(DWORD cookie);
  void freeRetainedObjects() override;

 private:
  // From the message loop, through a hidden window.
  void ScheduleDelivery() override;
  void Call(const JSObject& function, const VariantList& values) override;
  bool HasAudience() const override { return !sinks_.empty(); }
  void Announce(std::string_view event, const VariantList& values) override;
  // COM takes the arguments last first.
  std::vector<VARIANT> ArgumentsOf(const VariantList& values);

  std::unordered_map<const JSAPIAuto*, ScriptDispatch*> wrappers_;  // each removes itself as it goes
  std::unique_ptr<Windows::MessageWindow> window_;                  // made with the first event
  std::vector<std::string> names_;
  std::unordered_map<std::string, DISPID> ids_;
  std::vector<std::pair<DWORD, Held<IDispatch>>> sinks_;
  DWORD lastCookie_ = 0;
};

// Script values to and from COM's, which own what they hold.
variant FromVariant(const VARIANT& given);
void ToVariant(const variant& value, ActiveXHost& host, VARIANT& out);
BSTR NewBstr(std::string_view utf8);

}  // namespace FB::ActiveX
