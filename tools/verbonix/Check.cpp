#include "tools/verbonix/Commands.h"
namespace qp::verbonix {
int RunCheck(const TArguments&, std::ostream&) {
  return 0;
}
}  // namespace qp::verbonix
