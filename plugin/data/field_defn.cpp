#include "plugin/data/field_defn.h"

void KyAFieldDefnAPI::Declare(Names& names) {
  using Field = KyC::KyFieldAttr;
  names.Field("Name", &Field::name).Field("Width", &Field::width).Field("Type", &Field::type);
}
