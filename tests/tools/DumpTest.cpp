#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using DumpTest = VerbonixTest;

TEST_F(DumpTest, PrintsTheMainFormsTableByLanguage) {
  const TRunResult result = Verbonix({"dump", Write("MainForm.qpf", toolfixtures::MainForm())});
  EXPECT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.Out,
            "section TMainFormVerbonix1, stamp 35317 (1996-09-09)\n"
            "languages:\n"
            "  0 Deutsch\n"
            "  1 Englisch\n"
            "Deutsch:\n"
            "  Bildschirmschonerzeigen1.Caption = \"Bildschirmschoner zeigen\"\n"
            "  Bildschirmschonerzeigen1.Hint = \"\"\n"
            "  Beenden1.Caption = \"Beenden\"\n"
            "  Beenden1.Hint = \"\"\n"
            "  Sprache1.Caption = \"&Sprache\"\n"
            "  Sprache1.Hint = \"\"\n"
            "  HilfeInhalt1.Caption = \"Hilfe-Inhalt\"\n"
            "  HilfeInhalt1.Hint = \"\"\n"
            "Englisch:\n"
            "  Bildschirmschonerzeigen1.Caption = \"Show Screensaver\"\n"
            "  Bildschirmschonerzeigen1.Hint = \"\"\n"
            "  Beenden1.Caption = \"&Exit\"\n"
            "  Beenden1.Hint = \"\"\n"
            "  Sprache1.Caption = \"&Language\"\n"
            "  Sprache1.Hint = \"\"\n"
            "  HilfeInhalt1.Caption = \"Help-Contents\"\n"
            "  HilfeInhalt1.Hint = \"\"\n");
}

// Sub-indexes, texts of the code page and control characters: each value on one line, in UTF-8.
TEST_F(DumpTest, ShowsSubIndexesAndEscapesValues) {
  const std::string data =
      toolfixtures::MainFormDataWith({{1,
                                       "Gr\xFC\xDF"
                                       "e \x80",
                                       "ListBox1", "Items", 2},
                                      {1, "a\"b\\c\nd\te\x01", "Label1", "Caption"}});
  const TRunResult result = Verbonix({"dump", Write("Form.qpf", toolfixtures::MainForm(data))});
  EXPECT_NE(result.Out.find("  ListBox1.Items%2 = \"Gr\xC3\xBC\xC3\x9F"
                            "e \xE2\x82\xAC\"\n"),
            std::string::npos)
      << result.Out;
  EXPECT_NE(result.Out.find("  Label1.Caption = \"a\\\"b\\\\c\\nd\\te\\x01\"\n"), std::string::npos)
      << result.Out;
}

TEST_F(DumpTest, PrintsJson) {
  const std::string data =
      toolfixtures::MainFormDataWith({{1, "\xE4\n\"", "ListBox1", "Items", 0}});
  const TRunResult result =
      Verbonix({"dump", Write("MainForm.qpf", toolfixtures::MainForm(data)), "--json"});
  EXPECT_EQ(result.Status, 0) << result.Err;
  const std::string& json = result.Out;
  EXPECT_EQ(
      json.rfind("{\"sections\": [\n  {\"name\": \"TMainFormVerbonix1\", \"stamp\": 35317,", 0), 0u)
      << json;
  for (const char* part : {
           "{\"no\": 0, \"name\": \"Deutsch\", \"icon\": false}",
           "{\"no\": 1, \"name\": \"Englisch\", \"icon\": false}",
           "{\"language\": 0, \"component\": \"Beenden1\", \"property\": \"Caption\", "
           "\"subindex\": -1, \"value\": \"Beenden\"}",
           "{\"language\": 1, \"component\": \"ListBox1\", \"property\": \"Items\", "
           "\"subindex\": 0, \"value\": \"\xC3\xA4\\n\\\"\"}",
       }) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(json.substr(json.size() - 4), "\n]}\n");
  // Grouped by language: every entry of language 0 comes before those of language 1.
  EXPECT_LT(json.rfind("\"language\": 0"), json.find("\"language\": 1"));
}

}  // namespace
}  // namespace qp
