#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Rtti.h"
#include "platform/system/Strings.h"
#include "platform/ui/Label.h"
#include "tests/components/Verbonix/EngineTest.h"

namespace qp {
namespace {

using TRemovalForm = TNamedForm<"TRemovalForm">;

// One entry of the table as plain values.
struct TRow {
  TEntryKind Kind;
  std::int32_t LanguageNo;
  std::string ComponentName;
  std::int32_t ComponentIndex;
  TComponent* Component;
  const TPropInfo* PropInfo;
  std::string PropertyName;
  std::int32_t SubIndex;
  std::string Value;
};

std::vector<TRow> RowsOf(const TVerbonix& engine) {
  std::vector<TRow> rows;
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const TLanguageEntry& e = *engine.Languages().Items(i);
    rows.push_back({e.Kind, e.LanguageNo, e.ComponentName, e.ComponentIndex, e.Component(),
                    e.PropInfo, e.PropertyName, e.SubIndex, e.Value});
  }
  return rows;
}

// The table as the engine used to keep it, bound to the form again at every removal and insertion:
// the component's own entries change kind, then every entry finds its component by name and is
// bound by index.
class TEagerTable {
 public:
  TEagerTable(const TVerbonix& engine, const TForm& form)
      : rows_(RowsOf(engine)), engine_(engine), form_(form) {}

  // After the removal of a component of that name.
  void Removed(const std::string& name) {
    for (std::size_t i = 1; i < rows_.size(); ++i) {
      TRow& row = rows_[i];
      if (row.Kind != ekProperty || row.ComponentName != name) continue;
      row.Kind = ekUnresolved;
      row.Component = nullptr;
      row.PropInfo = nullptr;
    }
    Rebind();
  }

  // After the insertion of component.
  void Inserted(const TComponent& component) {
    bool changed = false;
    for (std::size_t i = 1; i < rows_.size(); ++i) {
      TRow& row = rows_[i];
      if (row.Kind != ekUnresolved || row.ComponentName != component.Name()) continue;
      row.Kind = ekProperty;
      row.ComponentIndex = component.ComponentIndex();
      changed = true;
    }
    if (changed) Rebind();
  }

  const std::vector<TRow>& Rows() const { return rows_; }

 private:
  void Rebind() {
    std::unordered_map<std::string, int> byName;
    for (int i = 0; i < form_.ComponentCount(); ++i)
      byName.try_emplace(UpperCase(form_.Components(i)->Name()), i);
    for (TRow& row : rows_) {
      if (row.Kind != ekProperty && row.Kind != ekUnresolved) continue;
      if (const auto found = byName.find(UpperCase(row.ComponentName));
          !row.ComponentName.empty() && found != byName.end()) {
        row.ComponentIndex = found->second;
        row.Kind = ekProperty;
      } else if (row.ComponentName == form_.ClassName()) {
        row.ComponentIndex = -1;
      } else {
        row.Kind = ekUnresolved;
      }
    }
    for (TRow& row : rows_) {
      if (row.Kind != ekProperty) continue;
      if (row.ComponentIndex == -1) {
        row.Component = const_cast<TForm*>(&form_);
        row.ComponentName = form_.ClassName();
      } else if (row.ComponentIndex < form_.ComponentCount()) {
        row.Component = form_.Components(row.ComponentIndex);
        row.ComponentName = row.Component->Name();
      } else {
        row.Kind = ekUnresolved;
        continue;
      }
      if (const TPropInfo* property = GetPropInfo(*row.Component, row.PropertyName)) {
        row.PropInfo = property;
      } else if (row.Component != &engine_) {
        row.Kind = ekUnresolved;
      }
    }
  }

  std::vector<TRow> rows_;
  const TVerbonix& engine_;
  const TForm& form_;
};

// Unresolved entries point at nothing now; the eager binding left them pointing at what had gone.
void ExpectSameTable(const std::vector<TRow>& lazy, const std::vector<TRow>& eager) {
  ASSERT_EQ(lazy.size(), eager.size());
  for (std::size_t i = 0; i < lazy.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i) + ": " + eager[i].ComponentName + "." +
                 eager[i].PropertyName);
    const TRow& a = lazy[i];
    const TRow& b = eager[i];
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.LanguageNo, b.LanguageNo);
    EXPECT_EQ(a.ComponentName, b.ComponentName);
    EXPECT_EQ(a.ComponentIndex, b.ComponentIndex);
    EXPECT_EQ(a.PropertyName, b.PropertyName);
    EXPECT_EQ(a.SubIndex, b.SubIndex);
    EXPECT_EQ(a.Value, b.Value);
    if (b.Kind == ekProperty) {
      EXPECT_EQ(a.Component, b.Component);
      EXPECT_EQ(a.PropInfo, b.PropInfo);
    } else if (b.Kind == ekUnresolved && a.Kind == ekUnresolved && b.Component != a.Component) {
      EXPECT_EQ(a.Component, nullptr);
    }
  }
}

class ComponentRemovalTest : public EngineTest {
 protected:
  // A form of labels with the engine among them, and entries of every sort: for a component, for
  // one whose name is written in other letter case, for a property it lacks, for the form, for a
  // component it lacks, and the engine's own.
  TVerbonix& Translated(int labels) {
    std::string description = "object RemovalForm: TRemovalForm\n";
    for (int i = 0; i < labels; ++i) {
      description += "  object Label" + std::to_string(i) +
                     ": TLabel\n    Caption = 'Beschriftung " + std::to_string(i) + "'\n  end\n";
      if (i == labels / 3) description += "  object Verbonix1: TVerbonix\n  end\n";
    }
    TForm& form = NewForm<TRemovalForm>(description + "end\n");
    TVerbonix& engine = EngineOf(form);
    NameLanguages(engine, {"Deutsch", "Englisch", "Dansk"});
    for (int i = 0; i < labels; ++i) {
      const std::string name = (i == 5 ? "label" : "Label") + std::to_string(i);
      AddValue(engine, 1, name, "Caption", "Caption " + std::to_string(i));
      if (i % 2 == 0) AddValue(engine, 2, name, "Hint", "Hint " + std::to_string(i));
    }
    AddValue(engine, 1, "Label3", "Colour", "clRed");
    AddValue(engine, 1, "TRemovalForm", "Caption", "Removals");
    AddValue(engine, 1, "Gone1", "Caption", "Gone");
    AddValue(engine, 1, "Verbonix1", "CurrencyString", "EUR");
    AddValue(engine, 1, "Verbonix1", "#title", "Title");
    Bind(engine);
    return engine;
  }
};

// Removals are accounted for once, when the table is next used, and give the table that binding
// it again at every removal and insertion gave.
TEST_F(ComponentRemovalTest, GivesTheTableThatBindingAgainAtEveryRemovalGives) {
  constexpr int kLabels = 30;
  TVerbonix& engine = Translated(kLabels);
  TForm& form = *engine.OwnerForm();
  TEagerTable eager(engine, form);
  std::vector<std::string> names;
  for (int i = 0; i < kLabels; ++i)
    names.push_back("Label" + std::to_string(i));
  std::mt19937 random(17);
  std::shuffle(names.begin(), names.end(), random);

  bool english = false;
  bool returned = false;
  std::size_t next = 0;
  while (next < names.size()) {
    // A batch of one to four removals, then a switch that uses the table.
    const std::size_t batch = std::min(names.size() - next, std::size_t{1} + random() % 4);
    for (std::size_t i = 0; i < batch; ++i, ++next) {
      delete form.FindComponent(names[next]);
      eager.Removed(names[next]);
    }
    if (next >= 10 && !returned) {
      // A component of a name that went comes back.
      returned = true;
      auto* again = new TLabel(nullptr);
      again->SetName(names[2]);
      form.InsertComponent(again);
      eager.Inserted(*again);
    }
    english = !english;
    engine.SetLanguage(english ? "Englisch" : "Deutsch", false);
    SCOPED_TRACE("after " + std::to_string(next) + " removals");
    ExpectSameTable(RowsOf(engine), eager.Rows());
  }
}

}  // namespace
}  // namespace qp
