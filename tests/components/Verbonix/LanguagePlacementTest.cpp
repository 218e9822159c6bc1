#include "components/Verbonix/LanguagePlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/StringList.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/TestIcons.h"

namespace qp {
namespace {

struct TRecord {
  TEntryKind Kind;
  std::int32_t Number;
  std::string Name;
  bool WithIcon;
};

// Records placed one by one through the engine's own operations, as a reader that scans the
// table for every record would place them.
void PlaceByScanning(TVerbonix& engine, const TRecord& record) {
  TLanguageTable& table = engine.Languages();
  if (record.Kind == ekLanguage && record.Number == 0) {
    table.Items(0)->Value = record.Name;
    table.Items(0)->SetIcon(record.WithIcon ? RedIcon(16) : nullptr);
    return;
  }
  auto entry = TVerbonix::NewEntry(record.Kind);
  entry->LanguageNo = record.Number;
  entry->Value = record.Name;
  entry->SetIcon(record.WithIcon ? RedIcon(16) : nullptr);
  const int found = engine.FindEntry(*entry);
  if (found == -1) {
    table.Add(std::move(entry));
    return;
  }
  const TLanguageEntry& displaced = *table.Items(found);
  const bool comesBack = engine.Items()->IndexOf(record.Name) == -1;
  const std::string name = displaced.Value;
  std::unique_ptr<TIcon> icon;
  if (comesBack && displaced.Icon() != nullptr) {
    icon = std::make_unique<TIcon>();
    icon->Assign(*displaced.Icon());
  }
  engine.RemoveEntry(found);
  table.Pack();
  table.Add(std::move(entry));
  if (comesBack) engine.AddLanguage(name, std::move(icon));
}

std::vector<std::string> Lines(const TVerbonix& engine) {
  std::vector<std::string> lines;
  for (int i = 0; i < engine.Languages().Count(); ++i) {
    const TLanguageEntry* e = engine.Languages().Items(i);
    lines.push_back(e == nullptr ? "-"
                                 : std::to_string(static_cast<int>(e->Kind)) + " " +
                                       std::to_string(e->LanguageNo) + " " + e->ComponentName +
                                       "." + e->PropertyName + "=" + e->Value +
                                       (e->Icon() != nullptr ? " +icon" : ""));
  }
  return lines;
}

// The placement's table is the scanning reader's, whatever the records: displacements, names
// listed among the items or not, the base language's name, empty names, kinds other than a
// language's, a table that holds property entries already, with and without a parent.
TEST(LanguagePlacementTest, GivesTheTableThatPlacingRecordByRecordGives) {
  std::mt19937 random(2026);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const std::vector<std::string> names = {"Deutsch", "Englisch", "Dansk", "dansk", "", "English"};
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    TForm form(nullptr);
    TVerbonix scanned(&form);
    TVerbonix placed(&form);
    const bool parent = pick(4) != 0;
    std::vector<TRecord> records;
    for (TVerbonix* engine : {&scanned, &placed}) {
      if (parent) engine->SetParent(&form);
      engine->Items()->Add("Dansk");
      engine->AddLanguage("Nederlands", nullptr);
      for (std::int32_t language : {0, 1, 2}) {
        auto entry = TVerbonix::NewEntry(language == 2 ? ekUnresolved : ekProperty);
        entry->LanguageNo = language;
        entry->PropertyName = language == 1 ? "" : "Caption";
        engine->Languages().Add(std::move(entry));
      }
    }
    for (int i = 0; i < 40; ++i) {
      records.push_back({static_cast<TEntryKind>(pick(4) == 0 ? 1 : 0), pick(5),
                         names[static_cast<std::size_t>(pick(6))], pick(3) == 0});
    }
    for (const TRecord& record : records)
      PlaceByScanning(scanned, record);
    std::unordered_set<TLanguageEntry*> named;
    {
      TLanguagePlacement placement(placed, named);
      for (const TRecord& record : records)
        placement.Place(record.Kind, record.Number, record.Name,
                        record.WithIcon ? RedIcon(16) : nullptr);
    }
    ASSERT_EQ(Lines(placed), Lines(scanned));
    // The entries named by records are all in the table still, each with a record's name.
    for (TLanguageEntry* entry : named) {
      const TLanguageTable& table = placed.Languages();
      int position = 0;
      while (position < table.Count() && table.Items(position) != entry)
        ++position;
      ASSERT_LT(position, table.Count());
      EXPECT_NE(std::find(names.begin(), names.end(), entry->Value), names.end());
    }
  }
}

}  // namespace
}  // namespace qp
