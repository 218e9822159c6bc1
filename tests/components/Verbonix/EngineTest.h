#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Describe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace qp {

// A form class of the tests with the class name a test needs.
template <TypeName FormClass>
class TNamedForm : public TForm {
 public:
  using TForm::TForm;
  static const TClass& ClassInfo() {
    static const TClass info{Describe<TNamedForm, TForm>(std::string(FormClass.View()))};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }
};

// Forms with engines on the tests' window system, owned by the application as the program's
// forms are, so that engines find each other.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new form of class F owned by the application, read from description.
  template <class F>
  F& NewForm(std::string_view description) {
    auto* form = new F(&Application());
    forms_.push_back(form);
    ReadForm(*form, description);
    return *form;
  }
  // Frees form now.
  void FreeForm(TForm& form);

  // The first engine of form.
  static TVerbonix& EngineOf(const TForm& form);
  // The base language renamed, and further languages numbered 1, 2, ... in order.
  static void NameLanguages(TVerbonix& engine, const std::vector<std::string>& names);
  // Appends a property entry as a stored table holds it: unbound, to be resolved.
  static TLanguageEntry& AddValue(TVerbonix& engine, std::int32_t language,
                                  const std::string& component, const std::string& property,
                                  const std::string& value, std::int32_t subIndex = -1);
  // The after-load step, as if the table had been read with the engine's form.
  static void Bind(TVerbonix& engine);

 private:
  static void ReadForm(TForm& form, std::string_view description);

  std::vector<TForm*> forms_;
};

}  // namespace qp
