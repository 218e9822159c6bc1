#include "tools/verbonix/Commands.h"
namespace qp::verbonix {
int RunPoExport(const TArguments&, std::ostream&) {
  return 0;
}
int RunPoImport(const TArguments&, std::ostream&) {
  return 0;
}
}  // namespace qp::verbonix
