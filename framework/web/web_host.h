#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include "framework/browser_host.h"
#include "framework/errors.h"

namespace FB::Web {

// A value of the page's own. The page keeps it at `index` for the length of the current call.
struct PageValue : JSObject {
  explicit PageValue(int at) : index(at) {}
  int index;
};

// The browser of one attached element, which the page knows by `id`.
class WebHost : public BrowserHost {
 public:
  explicit WebHost(int id) : id_(id) {}

  static WebHost& Of(const JSAPIAuto& object);

  // Puts a value on the page's stack of received values. An object stays alive until the page releases it.
  static void Send(const variant& value);
  void Release(const JSAPIAuto& object) { retained_.erase(&object); }

  void PostEvent(std::string_view name, const VariantList& values) override;
  void freeRetainedObjects() override { retained_.clear(); }

  // Attributes are plain properties of the script object, so the garbage collector sees cycles through them.
  variant GetAttribute(JSAPIAuto& object, const std::string& name) override;
  void SetAttribute(JSAPIAuto& object, const std::string& name, const variant& value) override;

  // Of an ArrayBuffer or a typed array.
  std::optional<std::string> ReadBytes(const JSObject& value) override;

 private:
  int id_;
  // Open addressing: a page may hold a great many objects, and each crossing looks one up.
  boost::unordered_flat_map<const JSAPIAuto*, JSAPIPtr> retained_;
};

// Sends a text without allocating, since it may be the news that memory has run out.
void SendText(std::string_view text);

// What a call answers, as page/script_objects.js reads it: a failure, whose message was sent; a value that
// was sent; nothing; or a number, left in `answeredNumber`. Most calls answer nothing or a number, and
// neither needs a call back into the page.
enum Outcome : int { kFailed, kSent, kUndefined, kNumber };

extern double answeredNumber;

// Gives the page what `action` answers, or else the message of its failure.
template <class Action>
Outcome Answer(Action&& action) {
  Outcome outcome = kSent;
  const bool succeeded = Guard(
      [&] {
        const variant result = action();
        if (result.empty()) {
          outcome = kUndefined;
        } else if (result.is_of_type<double>()) {
          answeredNumber = result.cast<double>();
          outcome = kNumber;
        } else {
          WebHost::Send(result);
        }
      },
      &SendText);
  return succeeded ? outcome : kFailed;
}

}  // namespace FB::Web
