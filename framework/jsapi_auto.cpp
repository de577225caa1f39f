#include "framework/jsapi_auto.h"

#include <algorithm>

#include "framework/errors.h"
#include "framework/names.h"

namespace FB {
namespace {

constexpr std::string_view kReservedNames[] = {
    "offsetWidth", "offsetHeight",    "width",     "height", "attributes", "nodeType",   "namespaceURI",
    "localName",   "wrappedJSObject", "prototype", "style",  "id",         "constructor"};

std::string Describe(JSAPIAuto&) { return "<JSAPI-Auto Javascript Object>"; }

// Leaves exactly one argument for each parameter.
void CheckCount(std::span<const ScriptType> parameters, Arguments& arguments) {
  if (!parameters.empty() && arguments.size() > parameters.size()) {
    throw invalid_arguments("Too many arguments, expected " + std::to_string(parameters.size()) + ".");
  }
  for (size_t missing = arguments.size(); missing < parameters.size(); ++missing) {
    if (parameters[missing].kind != ScriptType::kVariant) {
      throw invalid_arguments("Error: Argument " + std::to_string(missing + 1) + "is not optional.");
    }
  }
  arguments.resize(parameters.size());
}

// `position` counts from 1; a property's value has none.
void Convert(variant& value, const ScriptType& type, size_t position = 0) {
  try {
    value.ConvertTo(type);
  } catch (const bad_variant_cast& error) {
    const std::string where = position ? " at index " + std::to_string(position) : "";
    throw invalid_arguments("Invalid argument conversion " + (error.what() + where));
  }
}

void Recode(variant& value, std::string (*recode)(const std::string&)) {
  if (value.is_of_type<std::string>()) value = recode(value.cast<std::string>());
}

// Reading a method's name gives one of these, in hosts that have no functions of their own to give.
class BoundMethod : public JSAPIAuto {
 public:
  BoundMethod(JSAPIAuto& object, const Member& method)
      : JSAPIAuto(object.GetHost()), object_(object.shared_from_this()), method_(method) {}

  variant Apply(Arguments& arguments) { return object_->Invoke(method_, arguments); }

 private:
  JSAPIPtr object_;
  const Member& method_;
};

}  // namespace

void JSAPIAuto::Declare(Names<JSAPIAuto, void>& names) {
  names.Method("toString", &Describe)
      .Method("getAttribute", &JSAPIAuto::GetAttribute)
      .Method("setAttribute", &JSAPIAuto::SetAttribute)
      .ReadOnly("value", &Describe)
      .ReadOnly("valid", [](JSAPIAuto&) { return true; });
}

const ClassTable& JSAPIAuto::Table() {
  static const ClassTable table(typeid(JSAPIAuto), nullptr, &Names<JSAPIAuto, void>::Fill);
  return table;
}

std::span<const std::string_view> JSAPIAuto::ReservedNames() { return kReservedNames; }

JSAPIAuto::~JSAPIAuto() { host_->ForgetAttributes(*this); }

void JSAPIAuto::RequireValid() const {
  if (host_->isShutDown()) throw object_invalidated();
}

variant JSAPIAuto::Invoke(const Member& member, Arguments& arguments) {
  RequireValid();
  const std::span<const ScriptType> parameters = member.function.parameters;
  CheckCount(parameters, arguments);
  for (size_t i = 0; i < parameters.size(); ++i) Convert(arguments[i], parameters[i], i + 1);
  return Call(member, member.function, {arguments.data(), arguments.size()});
}

variant JSAPIAuto::GetProperty(const Member& member) {
  RequireValid();
  return Call(member, member.function, {});
}

void JSAPIAuto::SetProperty(const Member& member, variant& value) {
  RequireValid();
  if (!member.setter.parameters.empty()) Convert(value, member.setter.parameters.front());
  if (member.setter.call) Call(member, member.setter, {&value, 1});
}

// The empty name calls the object itself, as NPAPI and COM both have it.
variant JSAPIAuto::Invoke(std::string_view name, Arguments& arguments) {
  RequireValid();
  if (const Member* method = table_->FindMethod(name)) return Invoke(*method, arguments);
  auto* function = name.empty() ? dynamic_cast<BoundMethod*>(this) : nullptr;
  if (!function) throw invalid_member(name);
  return function->Apply(arguments);
}

variant JSAPIAuto::GetProperty(const std::string& name) {
  RequireValid();
  if (const Member* property = table_->FindProperty(name)) return GetProperty(*property);
  if (const Member* method = table_->FindMethod(name)) {
    return JSAPIPtr(boost::make_shared<BoundMethod>(*this, *method));
  }
  return GetAttribute(name);
}

void JSAPIAuto::SetProperty(const std::string& name, variant value) {
  RequireValid();
  if (const Member* property = table_->FindProperty(name)) return SetProperty(*property, value);
  SetAttribute(name, value);
}

void JSAPIAuto::FireEvent(std::string_view name, const VariantList& values) {
  if (!host_->isShutDown()) host_->PostEvent(name, values);
}

variant JSAPIAuto::Call(const Member& member, const Function& function, std::span<variant> arguments) {
  if (member.codec) {
    for (variant& argument : arguments) Recode(argument, member.codec->fromScript);
  }
  variant result;
  try {
    void* target = function.locate(*this);
    if (!target || !function.call(function, target, *this, arguments.data(), result))
      return member.whenAbsent;
  } catch (const bad_variant_cast& error) {
    throw invalid_arguments("Could not convert " + std::string(error.what()));
  }
  if (member.codec) Recode(result, member.codec->toScript);
  return result;
}

bool JSAPIAuto::CanBeAttribute(std::string_view name) const {
  const bool reserved =
      std::find(std::begin(kReservedNames), std::end(kReservedNames), name) != std::end(kReservedNames);
  return !reserved && !table_->FindProperty(name) && !table_->FindMethod(name);
}

variant JSAPIAuto::GetAttribute(const std::string& name) {
  return CanBeAttribute(name) ? host_->GetAttribute(*this, name) : variant();
}

void JSAPIAuto::SetAttribute(const std::string& name, const variant& value) {
  if (CanBeAttribute(name)) host_->SetAttribute(*this, name, value);
}

}  // namespace FB
