#pragma once

#include <string>
#include <unordered_map>

#include "components/Verbonix/Verbonix.h"
#include "platform/ui/Forms.h"
#include "platform/ui/forms/FormParser.h"

namespace qp::verbonix {

// A form of a description's root class, holding a component for every object of the
// description: created by its registered class, named, in the description's order, without its
// properties. It is what an engine binds its entries to, so it answers which entries the engine
// would leave unresolved. The root class itself need not be known: the form stands in for it
// with the platform's form properties.
class TStandInForm final : public TForm {
 public:
  // TFileError naming the place of an object whose class is not known or that cannot be made.
  TStandInForm(const std::string& fileName, const TFormObject& tree);
  ~TStandInForm() override;

  const TClass& ClassType() const override { return *class_; }

  // The entries of a copy of table that the engine named engineName on this form leaves
  // unresolved, each with the reason. The copy lives as long as the form.
  std::vector<std::pair<const TLanguageEntry*, std::string>> Unresolved(
      const TVerbonix& table, const std::string& engineName);

 private:
  void AddComponents(const std::string& fileName, const TFormObject& object);
  std::string Reason(const TLanguageEntry& entry) const;

  const TClass* class_;
  // The components by name in capitals, the first of equal names, as the engine finds them.
  std::unordered_map<std::string, const TComponent*> byName_;
};

}  // namespace qp::verbonix
