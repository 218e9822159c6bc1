/*
 * Tests how the engine applies one property entry of a second language to the components of a form
 * that is loaded from text. Each case adds a language 1 entry naming component, property,
 * sub-index and value, then refreshes the entries so that it is bound like a loaded entry. It
 * calls ApplyEntry and compares ReadEntryValue with the expected text, or with the value read
 * before the call when nothing is expected. A language 0 entry on Verbonix1 named #ref with the
 * value "Verweis" lets values test the expansion of &ref&.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "components/Verbonix/Verbonix.h"
#include "platform/backends/headless/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ws/Menus.h"
#include "tests/components/Verbonix/EngineTest.h"
#include "tests/platform/core/AllKinds.h"

namespace qp {
namespace {

using TTranslatedForm = TNamedForm<"TTranslatedForm">;

// Each component gives one family of targets: Kinds1 holds plain properties of many kinds, the
// list box and notebook hold string lists, and the last four hold text collections.
constexpr char kForm[] =
    "object TranslatedForm: TTranslatedForm\n"
    "  Caption = 'Formular'\n"
    "  object Verbonix1: TVerbonix\n"
    "  end\n"
    "  object Kinds1: TAllKinds\n"
    "    LongText = 'lang'\n"
    "  end\n"
    "  object ListBox1: TListBox\n"
    "    Items.Strings = (\n"
    "      'Eins'\n"
    "      'Zwei')\n"
    "  end\n"
    "  object Notebook1: TTabbedNotebook\n"
    "    Pages.Strings = (\n"
    "      'Seite')\n"
    "  end\n"
    "  object ListView1: TListView\n"
    "    Columns = <\n"
    "      item\n"
    "        Caption = 'Name'\n"
    "      end>\n"
    "  end\n"
    "  object DBGrid1: TDBGrid\n"
    "    Columns = <\n"
    "      item\n"
    "        Title.Caption = 'Kunde'\n"
    "      end>\n"
    "  end\n"
    "  object Header1: THeaderControl\n"
    "    Sections = <\n"
    "      item\n"
    "        Text = 'Datei'\n"
    "      end>\n"
    "  end\n"
    "  object StatusBar1: TStatusBar\n"
    "    Panels = <\n"
    "      item\n"
    "        Text = 'Bereit'\n"
    "      end>\n"
    "  end\n"
    "end\n";

// One entry applied on its own: what ApplyEntry answers and what the target reads afterwards
// (nothing: what it read before).
struct Case {
  std::string Component;
  std::string Property;
  // -1 names the whole property; otherwise it counts lines, collection items or nested properties
  // from 0.
  std::int32_t SubIndex;
  std::string Value;
  bool Applied;
  // Empty means the target must still read what it read before the call.
  std::optional<std::string> After;
};

class PropertyTranslationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    form = &NewForm<TTranslatedForm>(kForm);
    engine = &EngineOf(*form);
    // A language 0 entry, so any "&ref&" in a value expands to "Verweis", as in "[&ref&]" becoming
    // "[Verweis]".
    AddValue(*engine, 0, "Verbonix1", "#ref", "Verweis");
    Bind(*engine);
  }

  // The entry bound as a loaded table's entries are.
  TLanguageEntry& Entry(const Case& c) {
    TLanguageEntry& entry = AddValue(*engine, 1, c.Component, c.Property, c.Value, c.SubIndex);
    // Binds the new entry to its target and kind, which ApplyEntry and ReadEntryValue need.
    engine->RefreshEntries();
    return entry;
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Component + "." + c.Property + "%" + std::to_string(c.SubIndex) + " = '" +
                   c.Value + "'");
      TLanguageEntry& entry = Entry(c);
      // Every case has to resolve to a property entry; otherwise the checks below would test
      // something else.
      ASSERT_EQ(entry.Kind, ekProperty);
      // Read first, so that failed cases can be compared with the value as it was.
      const std::string before = engine->ReadEntryValue(entry);
      EXPECT_EQ(engine->ApplyEntry(entry), c.Applied);
      EXPECT_EQ(engine->ReadEntryValue(entry), c.After.value_or(before));
    }
  }

  TAllKinds& Kinds() const { return *dynamic_cast<TAllKinds*>(form->FindComponent("Kinds1")); }

  TTranslatedForm* form = nullptr;
  TVerbonix* engine = nullptr;
};

TEST_F(PropertyTranslationTest, PlainPropertiesTakeTheirValueByKind) {
  // Worked cases: a number takes leading spaces and a $ hex prefix, and empty gives 0. Colour
  // names match in any case, and "$0000FF" reads back as clRed. A letter keeps only the first
  // character, after expansion, so "&ref&" gives "V". Floats need the "." separator and fail on
  // overflow. ShortText keeps ten characters. Unknown &missing& expands to nothing. Events,
  // variants and whole objects answer true, yet read as shown.
  Check({
      {"Kinds1", "Number", -1, "42", true, "42"},
      {"Kinds1", "Number", -1, "  -$1F", true, "-31"},
      {"Kinds1", "Number", -1, "", true, "0"},
      {"Kinds1", "Number", -1, "4x", false, std::nullopt},
      {"Kinds1", "Color", -1, "clbtnface", true, "clBtnFace"},
      {"Kinds1", "Color", -1, "$0000FF", true, "clRed"},
      {"Kinds1", "Color", -1, "1", true, "1"},
      {"Kinds1", "Color", -1, "", false, std::nullopt},
      {"Kinds1", "Letter", -1, "xyz", true, "x"},
      {"Kinds1", "Letter", -1, "", false, std::nullopt},
      {"Kinds1", "WideLetter", -1, "&ref&", true, "V"},
      {"Kinds1", "Season", -1, "SEAUTUMN", true, "seAutumn"},
      {"Kinds1", "Season", -1, "seFall", false, std::nullopt},
      {"Kinds1", "Season", -1, "", false, std::nullopt},
      {"Kinds1", "Enabled", -1, "false", true, "False"},
      {"Kinds1", "Ratio", -1, "2.5", true, "2.5"},
      {"Kinds1", "Ratio", -1, "2,5", false, std::nullopt},
      {"Kinds1", "Ratio", -1, "1E999", false, std::nullopt},
      {"Kinds1", "ShortText", -1, "abcdefghijklmno", true, "abcdefghij"},
      {"Kinds1", "Seasons", -1, "5", true, "5"},
      {"Kinds1", "Seasons", -1, "four", false, std::nullopt},
      {"Kinds1", "LongText", -1, "[&ref&]", true, "[Verweis]"},
      {"Kinds1", "WideText", -1, "&missing&!", true, "!"},
      {"Kinds1", "OnClick", -1, "FirstClick", true, "TNotifyEvent"},
      {"Kinds1", "Variant", -1, "7", true, ""},
      {"Kinds1", "Font", -1, "Arial", true, ""},
      {"TTranslatedForm", "Caption", -1, "Form", true, "Form"},
  });
  // The set value 5 has bits 0 and 2 set, and these give spring and autumn.
  EXPECT_EQ(Kinds().Seasons, (TSeasons{TSeason::seSpring, TSeason::seAutumn}));
  // Applying a name to the event answered true, but no handler was assigned.
  EXPECT_FALSE(Kinds().OnClick);
}

TEST_F(PropertyTranslationTest, NestedPropertiesCountInTheSortedListOfTheirObject) {
  // A font's properties in name order: Charset, Color, Height, Name, Pitch, Size, Style.
  Check({
      {"Kinds1", "Font", 3, "Courier &ref&", true, "Courier Verweis"},
      {"Kinds1", "Font", 1, "clRed", true, "clRed"},
      {"Kinds1", "Font", 7, "Arial", true, ""},
  });
  EXPECT_EQ(Kinds().Font()->Name(), "Courier Verweis");
}

TEST_F(PropertyTranslationTest, LinesAndItemsOfListsAndCollections) {
  // A list line past the end fails, while -1 on a list answers true. Collection items store the
  // text without expanding &ref&, unlike list lines.
  Check({
      {"ListBox1", "Items", 1, "Two &ref&", true, "Two Verweis"},
      {"ListBox1", "Items", 2, "Three", false, ""},
      {"ListBox1", "Items", -1, "Lines", true, ""},
      {"Notebook1", "Pages", 0, "Page", true, "Seite"},
      // Items of the four text collections take the value as stored.
      {"ListView1", "Columns", 0, "&ref& name", true, "&ref& name"},
      {"ListView1", "Columns", 1, "Size", false, ""},
      {"DBGrid1", "Columns", 0, "Customer", true, "Customer"},
      {"Header1", "Sections", 0, "File", true, "File"},
      {"StatusBar1", "Panels", 0, "Ready", true, "Ready"},
  });
}

TEST_F(PropertyTranslationTest, ProgramTextsAreNeverApplied) {
  // A property name beginning with # marks a program text, which names no property to set.
  TLanguageEntry& text = AddValue(*engine, 1, "Verbonix1", "#Caption", "Text");
  engine->RefreshEntries();
  EXPECT_FALSE(engine->ApplyEntry(text));
  EXPECT_EQ(engine->ReadEntryValue(text), "");
}

TEST_F(PropertyTranslationTest, SystemMenuPseudoPropertiesRenameTheFormsRealSystemMenu) {
  // System menu texts are stored without expansion. SystemMenuTaskList and the lowercase name
  // answer true, yet read as empty.
  Check({
      {"Verbonix1", "SystemMenuClose", -1, "&Schließen &ref&", true, "&Schließen &ref&"},
      {"Verbonix1", "SystemMenuMove", -1, "&Move", true, "&Move"},
      {"Verbonix1", "SystemMenuTaskList", -1, "Tasks", true, ""},
      {"Verbonix1", "systemmenuclose", -1, "ignored", true, ""},
  });
  const TMenuHandle menu = MenuService().SystemMenu(form->Handle(), false);
  // The form's real system menu now shows the new Close text; 255 is the read buffer's length.
  EXPECT_EQ(MenuService().MenuText(menu, SC_CLOSE, MF_BYCOMMAND, 255), "&Schließen &ref&");
}

}  // namespace
}  // namespace qp
