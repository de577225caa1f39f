#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/listening_host.h"
#include "framework/npapi/npapi.h"

namespace FB::Npapi {

class Poster;

// An object of the page's own, such as a function or an array, held while the plug-in needs it.
class PageObject : public JSObject {
 public:
  explicit PageObject(NPObject* object);
  PageObject(const PageObject&) = delete;
  PageObject& operator=(const PageObject&) = delete;
  ~PageObject() override;
  NPObject* Get() const { return object_; }

 private:
  NPObject* object_;
};

// The page's scripts of one plug-in element, as the framework sees them.
class NpapiHost : public ListeningHost {
 public:
  explicit NpapiHost(NPP npp);
  NpapiHost(const NpapiHost&) = delete;
  NpapiHost& operator=(const NpapiHost&) = delete;
  ~NpapiHost() override;

  NPP GetInstance() const { return npp_; }

  // The script object of a wrapper, with a reference for the caller: the same one while it lives.
  NPObject* ObjectOf(const JSAPIPtr& object);
  void Forget(const JSAPIAuto& object) { wrappers_.erase(&object); }

  // The object that the page's element stands for, whose names share the element with the DOM's.
  void SetElement(const JSAPIAuto& root) { element_ = &root; }
  bool IsElement(const JSAPIAuto& object) const { return &object == element_; }

  // Of an array or a typed array: the low byte of each element.
  std::optional<std::string> ReadBytes(const JSObject& given) override;

 private:
  void ScheduleDelivery() override;
  void Call(const JSObject& function, const VariantList& values) override;

  NPP npp_;
  const JSAPIAuto* element_ = nullptr;
  std::unordered_map<const JSAPIAuto*, NPObject*> wrappers_;  // each removes itself as it goes
  std::unique_ptr<Poster> poster_;                            // made with the first event
};

// Script values to and from the browser's. A value given to the browser is the browser's to release.
variant FromBrowser(const NPVariant& value);
void ToBrowser(const variant& value, NpapiHost& host, NPVariant& out);

}  // namespace FB::Npapi
