#include "tools/verbonix/CheckReport.h"

#include "tools/verbonix/Table.h"

namespace qp::verbonix {

void TCheckReport::SetCoverage(std::int32_t language, std::string text) {
  languages_[language].Coverage = std::move(text);
}

void TCheckReport::AddProblem(std::int32_t language, std::string text) {
  languages_[language].Problems.push_back(std::move(text));
  ++problems_;
}

void TCheckReport::Print(std::ostream& out, const std::string& prefix,
                         const TVerbonix& table) const {
  for (const auto& [language, report] : languages_) {
    const std::string head = prefix + LanguageName(table, language) + ": ";
    if (!report.Coverage.empty()) out << head << report.Coverage << '\n';
    for (const std::string& problem : report.Problems)
      out << head << problem << '\n';
  }
}

}  // namespace qp::verbonix
