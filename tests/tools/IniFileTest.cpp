#include <gtest/gtest.h>

#include "tests/tools/Fixtures.h"
#include "tests/tools/VerbonixRun.h"

namespace qp {
namespace {

using IniFileTest = VerbonixTest;

// An INI file has languages by name only: the engine reads its sections after its own base
// language, which holds no texts there.
TEST_F(IniFileTest, HoldsTheMainFormsTextsByLanguageName) {
  const std::string form = Write("MainForm.qpf", toolfixtures::MainForm());
  ASSERT_EQ(Verbonix({"convert", form, "lang.ini"}).Status, 0);
  const std::string ini = Read("lang.ini");
  EXPECT_NE(ini.find("[Englisch]"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Beenden1.Caption=&Exit"), std::string::npos) << ini;
  const TRunResult json = Verbonix({"dump", "lang.ini", "--json"});
  EXPECT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(json.Out.rfind("{\"sections\": [\n  {\"name\": null, \"stamp\": null,\n"
                           "   \"languages\": [\n"
                           "    {\"no\": 0, \"name\": \"English\", \"icon\": false},\n",
                           0),
            0u)
      << json.Out;
  EXPECT_NE(json.Out.find("{\"language\": 1, \"component\": \"Beenden1\", \"property\": "
                          "\"Caption\", \"subindex\": -1, \"value\": \"&Exit\"}"),
            std::string::npos)
      << json.Out;
}

TEST_F(IniFileTest, NeedsASectionNameToBecomeALanguageFile) {
  Write("lang.ini", "[Deutsch]\nBeenden1.Caption=Beenden\n[Englisch]\nBeenden1.Caption=&Exit\n");
  ExpectFailure(Verbonix({"convert", "lang.ini", "LANG.LAN"}), "give --section NAME");
  EXPECT_EQ(Verbonix({"convert", "lang.ini", "LANG.LAN", "--section", "TMainFormVerbonix1"}).Status,
            0);
  const std::string dump = Verbonix({"dump", "LANG.LAN"}).Out;
  EXPECT_NE(dump.find("section TMainFormVerbonix1"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Englisch:\n  Beenden1.Caption = \"&Exit\"\n"), std::string::npos) << dump;
}

TEST_F(IniFileTest, CataloguesComeBackUnchanged) {
  const std::string ini =
      "[Deutsch]\nBeenden1.Caption=Beenden\nListBox1.Items%0=eins\n"
      "[Englisch]\nBeenden1.Caption=&Exit\n";
  Write("lang.ini", ini);
  ASSERT_EQ(Verbonix({"po", "export", "lang.ini", "--language", "Englisch", "--source", "Deutsch",
                      "-o", "en.po"})
                .Status,
            0);
  EXPECT_NE(Read("en.po").find("msgctxt \"ListBox1.Items%0\"\nmsgid \"eins\"\nmsgstr \"\"\n"),
            std::string::npos)
      << Read("en.po");
  EXPECT_EQ(Verbonix({"po", "import", "lang.ini", "en.po", "--language", "Englisch"}).Status, 0);
  EXPECT_EQ(Read("lang.ini"), ini);
}

}  // namespace
}  // namespace qp
