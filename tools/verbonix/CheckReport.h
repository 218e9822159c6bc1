#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"

namespace qp::verbonix {

// What check found in one section, per language: the coverage and the problems.
class TCheckReport {
 public:
  void SetCoverage(std::int32_t language, std::string text);
  void AddProblem(std::int32_t language, std::string text);
  int Problems() const { return problems_; }

  // One line per language and per problem, each beginning with prefix and the language's name.
  void Print(std::ostream& out, const std::string& prefix, const TVerbonix& table) const;

 private:
  struct TLanguageReport {
    std::string Coverage;
    std::vector<std::string> Problems;
  };
  std::map<std::int32_t, TLanguageReport> languages_;
  int problems_ = 0;
};

}  // namespace qp::verbonix
