#pragma once

namespace qp {

// Makes the standard controls and the components of this library (the icon combo box, the tray
// icon and the language engine) known to form descriptions.
void RegisterComponentClasses();

}  // namespace qp
