#pragma once

#include <boost/smart_ptr/shared_ptr.hpp>

// The body of a script's adding method whose container takes the element over: `take(container, owner)`
// answers whether the container took the element that the wrapper owns. Answers the element's wrapper. An
// element that some container holds already, and a wrapper that holds nothing, are not taken; the wrapper
// gives its object up only when the container took it.
template <class Container, class Wrapped, class Take>
boost::shared_ptr<Wrapped> HandOver(Container* container, boost::shared_ptr<Wrapped> element, Take take) {
  if (container && element) element->HandOver([&](auto& owner) { return take(*container, owner); });
  return element;
}
