#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "components/Verbonix/TableIndex.h"
#include "components/Verbonix/Verbonix.h"
#include "tests/components/Verbonix/EngineTest.h"

namespace qp {
namespace {

using TTextForm = TNamedForm<"TTextForm">;

// An engine whose current language is English, with program texts in English and German.
class TextLookupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine =
        &EngineOf(NewForm<TTextForm>("object TextForm: TTextForm\n"
                                     "  object Verbonix1: TVerbonix\n"
                                     "  end\n"
                                     "end\n"));
    NameLanguages(*engine, {"Deutsch", "Englisch"});
    Text(0, "title", "Titel");
    Bind(*engine);
    engine->SetLanguage("Englisch", false);
  }

  TLanguageEntry& Text(std::int32_t language, const std::string& key, const std::string& value) {
    return AddValue(*engine, language, "Verbonix1", "#" + key, value);
  }

  TVerbonix* engine = nullptr;
};

TEST_F(TextLookupTest, ATextComesInTheCurrentLanguageOnlyExpandedAndTheFirstOfEqualKeysWins) {
  Text(1, "title", "Quietpane &version&");
  Text(1, "version", "1.0");
  Text(1, "version", "2.0");
  Text(2, "version", "3.0");

  EXPECT_EQ(engine->LookupText("title"), "Quietpane 1.0");
  EXPECT_EQ(engine->LookupText("Title"), "");
  EXPECT_EQ(engine->LookupText("missing"), "");

  // No language falls back on another.
  engine->SetLanguage("Deutsch", false);
  EXPECT_EQ(engine->LookupText("title"), "Titel");
  EXPECT_EQ(engine->LookupText("version"), "");
}

// The view is of the stored text itself when there is nothing to expand.
TEST_F(TextLookupTest, TheLookupIntoABufferAnswersAViewOfTheStoredTextOrOfTheExpansion) {
  const TLanguageEntry& title = Text(1, "title", "Quietpane &version&");
  const TLanguageEntry& version = Text(1, "version", "1.0");
  std::string expanded = "untouched";

  const std::string_view plain = engine->LookupText(std::string_view("version"), expanded);
  EXPECT_EQ(plain, "1.0");
  EXPECT_EQ(plain.data(), version.Value.data());
  EXPECT_EQ(expanded, "untouched");
  EXPECT_EQ(engine->LookupText(std::string_view("title"), expanded), "Quietpane 1.0");
  EXPECT_EQ(expanded, "Quietpane 1.0");
  EXPECT_EQ(title.Value, "Quietpane &version&");
  EXPECT_EQ(engine->LookupText(std::string_view("missing"), expanded), "");
}

TEST_F(TextLookupTest, AnUnresolvedTextIsNeverFound) {
  Text(1, "gone", "weg").Kind = ekUnresolved;
  EXPECT_EQ(engine->LookupText("gone"), "");
}

TEST_F(TextLookupTest, ReferencesAreReplacedAsTheRulesOfAmpersandsSay) {
  Text(1, "a", "Alpha");
  Text(1, "&b", "Beta");
  Text(1, "one", "&a");
  Text(1, "mnemonic", "&File");
  Text(1, "long", std::string(300, 'x') + "&a&");
  struct Case {
    std::string Text;
    std::string Expanded;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"&Exit", "&Exit"},
      {"Save && quit", "Save && quit"},
      {"&a&", "Alpha"},
      {"[&a&] and [&a&]", "[Alpha] and [Alpha]"},
      {"&missing&!", "!"},
      {"&A&", ""},
      // A doubled ampersand followed later by a third one opens a key starting with "&".
      {"&&b&", "Beta"},
      // A key with a blank ends the expansion: two mnemonics in one caption stay.
      {"&Save and &Exit", "&Save and &Exit"},
      {"&x y& then &a&", "&x y& then &a&"},
      // The partner is looked for among 255 characters after the one that follows the opening.
      {"&" + std::string(255, 'k') + "&", ""},
      {"&" + std::string(256, 'k') + "& &a&", "&" + std::string(256, 'k') + "& &a&"},
      // An inserted ampersand pairs with the next reference's opening one.
      {"&mnemonic&x &a&", "&Filex &a&"},
      {"&mnemonic&x&a&", "a&"},
      {"&one&&", "Alpha"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine->ExpandText(c.Text), c.Expanded) << c.Text;
  EXPECT_EQ(engine->LookupText("long"), engine->ExpandText(std::string(300, 'x') + "&a&"));
}

TEST_F(TextLookupTest, TextsThatReferToThemselvesEnd) {
  Text(1, "self", "[&self&]");
  Text(1, "ping", "ping &pong&");
  Text(1, "pong", "pong &ping&");
  EXPECT_EQ(engine->LookupText("self"), "[]");
  EXPECT_EQ(engine->LookupText("ping"), "ping pong ");
  EXPECT_EQ(engine->ExpandText("&pong&!"), "pong ping !");
}

TEST_F(TextLookupTest, TextsThatReferToEachOtherManyTimesOverStayBounded) {
  // Each level doubles the one below: forty levels would be a terabyte.
  Text(1, "k0", "0123456789");
  for (int level = 1; level <= 40; ++level) {
    const std::string below = "&k" + std::to_string(level - 1) + "&";
    Text(1, "k" + std::to_string(level), below + below);
  }
  const std::string expanded = engine->LookupText("k40");
  EXPECT_LE(expanded.size(), 65536u);
  EXPECT_NE(expanded.find("0123456789"), std::string::npos);
}

// The index answers what the walk of the table in order answers, through random changes of the
// table: entries added, freed and packed, languages added and removed, entries turning
// unresolved and back in place, entries moved to another language (which marks the table).
TEST(TextIndexTest, AnswersWhatAWalkOfTheTableAnswers) {
  const auto walk = [](const TLanguageTable& table, std::int32_t language, const std::string& key) {
    for (int i = 1; i < table.Count(); ++i) {
      const TLanguageEntry* e = table.Items(i);
      if (e != nullptr && e->Kind == ekProperty && e->LanguageNo == language &&
          e->PropertyName == "#" + key) {
        return e;
      }
    }
    return static_cast<const TLanguageEntry*>(nullptr);
  };
  const auto walkLanguage = [](const TLanguageTable& table, const std::string& name) {
    for (int i = 0; i < table.Count(); ++i) {
      const TLanguageEntry* e = table.Items(i);
      if (e != nullptr && e->Kind == ekLanguage && e->Value == name) return e;
    }
    return static_cast<const TLanguageEntry*>(nullptr);
  };

  std::mt19937 random(20261212);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const std::vector<std::string> keys = {"a", "b", "c", "title", ""};
  const std::vector<std::string> names = {"Deutsch", "Englisch", "Dansk"};
  TLanguageTable table;
  TTableIndex index;
  for (int step = 0; step < 5000; ++step) {
    switch (pick(8)) {
      case 0:
      case 1: {
        auto entry = std::make_unique<TLanguageEntry>(static_cast<TEntryKind>(pick(3)));
        entry->LanguageNo = pick(3);
        entry->PropertyName = (pick(5) == 0 ? "" : "#") + keys[static_cast<std::size_t>(pick(5))];
        entry->Value = names[static_cast<std::size_t>(pick(3))];
        table.Add(std::move(entry));
        break;
      }
      case 2:
        if (table.Count() > 0) table.Free(pick(table.Count()));
        break;
      case 3:
        table.Pack();
        break;
      case 4:
      case 5:
        if (table.Count() > 0) {
          if (TLanguageEntry* e = table.Items(pick(table.Count())); e && e->Kind != ekLanguage)
            e->Kind = e->Kind == ekProperty ? ekUnresolved : ekProperty;
        }
        break;
      case 6:
        if (table.Count() > 0) {
          if (TLanguageEntry* e = table.Items(pick(table.Count()))) {
            e->LanguageNo = pick(3);
            table.Changed();
          }
        }
        break;
      default:
        for (std::int32_t language = 0; language < 3; ++language) {
          for (const std::string& key : keys)
            ASSERT_EQ(index.FindText(table, language, key), walk(table, language, key)) << step;
        }
        for (const std::string& name : names)
          ASSERT_EQ(index.FindLanguage(table, name), walkLanguage(table, name)) << step;
    }
  }
}

}  // namespace
}  // namespace qp
