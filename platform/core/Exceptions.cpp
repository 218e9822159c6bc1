/*
 * Raises the list index error, naming the offending index in its message.
 */
#include "platform/core/Exceptions.h"

namespace qp {

void ThrowListIndexError(long long index) {
  throw EListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
}

}  // namespace qp
