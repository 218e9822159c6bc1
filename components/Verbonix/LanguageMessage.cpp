#include "components/Verbonix/LanguageMessage.h"

#include <set>

namespace qp {
namespace {

// Nodes of a set never move, so the address of a name stays valid.
std::set<std::string>& SentNames() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::intptr_t LanguageMessageParam(const std::string& name) {
  const std::string& kept = *SentNames().insert(name).first;
  return reinterpret_cast<std::intptr_t>(&kept);
}

std::optional<std::string> LanguageOfMessageParam(std::intptr_t param) {
  for (const std::string& name : SentNames()) {
    if (reinterpret_cast<std::intptr_t>(&name) == param) return name;
  }
  return std::nullopt;
}

}  // namespace qp
