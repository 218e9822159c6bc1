/*
 * Registers the standard controls, then the three classes of this library, passing each one's
 * ClassInfo record to RegisterClass.
 */
#include "components/Registration.h"

#include "components/TrayIcon.h"
#include "components/Vcombbox.h"
#include "components/Verbonix/Verbonix.h"
#include "platform/core/Class.h"
#include "platform/ui/StandardControls.h"

namespace qp {

void RegisterComponentClasses() {
  RegisterStandardControls();
  for (const TClass* type :
       {&TVComboBox::ClassInfo(), &TTrayIcon::ClassInfo(), &TVerbonix::ClassInfo()}) {
    RegisterClass(*type);
  }
}

}  // namespace qp
