/*
 * Tests that reading a form description builds a component tree. Values of every property kind
 * land on a TTestRoot, nested objects become components owned by the root, and references and
 * events are bound by name only after the whole text is read. The fixture registers the shared
 * test classes on construction and reads onto its own root_; most tests use kSampleDescription.
 * Error tests read one-line bodies onto fresh roots and compare the file name, line, column and
 * message that EFormError carries. A failed read is expected to leave created components owned and
 * out of the reading state, with no Loaded call.
 */
#include "platform/ui/forms/FormReader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ui/forms/FormTestClasses.h"

namespace qp::formtest {
namespace {

class FormReader : public ::testing::Test {
 protected:
  // Registration comes before any read so that object lines in the text can name these classes; an
  // unregistered class name is reported as not found.
  FormReader() { RegisterFormTestClasses(); }

  // The error of reading text onto root_.
  EFormError ErrorOf(const std::string& text) {
    // Returns the thrown error by copy. If the read succeeds, the test is marked failed and an
    // error with empty text is returned so the caller can still go on.
    try {
      ReadComponentDescription(root_, text, "Main.qpf");
    } catch (const EFormError& error) {
      return error;
    }
    ADD_FAILURE() << "no error";
    return EFormError("");
  }

  // Read onto in place: the description's root class must be this TTestRoot's class or one of its
  // bases, as the TComponent test shows.
  TTestRoot root_{nullptr};
};

TEST_F(FormReader, AssignsEveryKindOfValue) {
  ReadComponentDescription(root_, kSampleDescription, "Main.qpf");
  EXPECT_EQ(root_.Name(), "MainForm");
  // The #223 character code between the quoted parts joins into the text as UTF-8.
  EXPECT_EQ(root_.Caption, "Schließen");
  EXPECT_EQ(root_.Left, 193);
  EXPECT_EQ(root_.Color, clWindow);
  EXPECT_EQ(root_.Ratio, 1.5);
  EXPECT_TRUE(root_.Visible);
  // ALCLIENT in the text matches alClient, so enum names are read without regard to case.
  EXPECT_EQ(root_.Align, TAlign::alClient);
  EXPECT_EQ(root_.Anchors, (TAnchors{TAnchorKind::akLeft, TAnchorKind::akBottom}));
  EXPECT_EQ(root_.Letter, 'z');
  EXPECT_EQ(root_.Level, 255);
  EXPECT_EQ(root_.Font()->Name, "Arial");
  EXPECT_EQ(root_.Font()->Height, -13);
  EXPECT_EQ(root_.Font()->Color, clRed);
  // 'Eng' + 'lisch' on two lines joins into one string, and Text() ends every line with CR LF.
  EXPECT_EQ(root_.Items()->Text(), "Deutsch\r\nEnglisch\r\n");
  ASSERT_EQ(root_.Columns()->Count(), 2);
  const auto* name = static_cast<TTestColumn*>(root_.Columns()->Items(0));
  const auto* size = static_cast<TTestColumn*>(root_.Columns()->Items(1));
  EXPECT_EQ(name->Caption, "Name");
  // The first column has no Width in the text and keeps its default of 64.
  EXPECT_EQ(name->Width, 64);
  EXPECT_EQ(size->Width, 80);
  // The literal is split so the escape \x05 does not swallow the digit after it. The length 8
  // keeps the final zero byte, which a plain C string would end on.
  EXPECT_EQ(root_.LanguagesData, std::string("\x05"
                                             "35317\x01\x00",
                                             8));
}

TEST_F(FormReader, CreatesNestedComponentsOwnedByTheRoot) {
  ReadComponentDescription(root_, kSampleDescription, "Main.qpf");
  // All five objects in the text, nested ones too, are owned directly by the root. Components()
  // keeps creation order, so Tray1 is 0 and PopupMenu1 is 1.
  ASSERT_EQ(root_.ComponentCount(), 5);
  auto* tray = dynamic_cast<TTestTray*>(root_.Components(0));
  auto* menu = dynamic_cast<TTestMenu*>(root_.Components(1));
  ASSERT_NE(tray, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(tray->Name(), "Tray1");
  // The length 4 keeps the zero bytes that would end a plain C string.
  EXPECT_EQ(tray->Icon()->Data, std::string("\0\0\1\0", 4));
  auto* open = dynamic_cast<TTestMenuItem*>(root_.FindComponent("Open1"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Caption, "&Öffnen");
  // Menu nesting comes from SetParentComponent, not ownership: Open1 and Exit1 are the menu's
  // items, and Sub1 is Open1's.
  EXPECT_EQ(menu->Items(), (std::vector<TTestMenuItem*>{
                               open, dynamic_cast<TTestMenuItem*>(root_.FindComponent("Exit1"))}));
  EXPECT_EQ(open->Items(),
            std::vector<TTestMenuItem*>{dynamic_cast<TTestMenuItem*>(root_.FindComponent("Sub1"))});
  EXPECT_EQ(open->GetParentComponent(), menu);
}

TEST_F(FormReader, BindsReferencesAndEventsAfterTheWholeForm) {
  ReadComponentDescription(root_, kSampleDescription, "Main.qpf");
  auto* tray = dynamic_cast<TTestTray*>(root_.FindComponent("Tray1"));
  auto* menu = dynamic_cast<TTestMenu*>(root_.FindComponent("PopupMenu1"));
  // PopupMenu = PopupMenu1 comes before object PopupMenu1 in the text, so this only holds if
  // references are bound once reading has ended.
  EXPECT_EQ(root_.PopupMenu, menu);
  // The tray writes popupmenu1 in lower case, so component names match without regard to case.
  EXPECT_EQ(tray->PopupMenu, menu);
  EXPECT_EQ(root_.OnCreate.MethodName(), "FormCreate");
  // formcreate resolves to the root's FormCreate, and the event's object is the root itself.
  EXPECT_EQ(tray->OnClick.Method().Data, &root_);

  // Reading fills the log with Loaded notes; clearing it leaves only what the calls below add.
  root_.Log.clear();
  tray->OnClick(tray);
  static_cast<TTestColumn*>(root_.Columns()->Items(0))->OnClick(nullptr);
  dynamic_cast<TTestMenuItem*>(root_.FindComponent("Open1"))->OnClick(nullptr);
  // The tray's OnClick runs FormCreate, while the first column and Open1 both run ItemClick.
  EXPECT_EQ(root_.Log, (std::vector<std::string>{"FormCreate", "ItemClick", "ItemClick"}));
  // The second column names no handler, so its event stays empty and tests false.
  EXPECT_FALSE(static_cast<TTestColumn*>(root_.Columns()->Items(1))->OnClick);
}

TEST_F(FormReader, ReadsInLoadingStateAndCallsLoadedLastOnTheRoot) {
  ReadComponentDescription(root_, kSampleDescription, "Main.qpf");
  // Tray1's SetHint runs while csReading is set. Loaded then runs for each created component in
  // creation order, with the root last. Tray1 already sees its menu, so references are bound
  // before any Loaded call. FormCreate is absent, so reading does not fire OnCreate.
  EXPECT_EQ(root_.Log, (std::vector<std::string>{
                           "Tray1 hint while reading",
                           "Tray1 loaded, menu PopupMenu1",
                           "PopupMenu1 loaded",
                           "Open1 loaded",
                           "Sub1 loaded",
                           "Exit1 loaded",
                           "MainForm loaded",
                       }));
  // After the read, neither the root nor any owned component keeps a state flag.
  EXPECT_TRUE(root_.ComponentState().Empty());
  for (int i = 0; i < root_.ComponentCount(); ++i)
    EXPECT_TRUE(root_.Components(i)->ComponentState().Empty());
}

TEST_F(FormReader, HandsAnEmptyBinaryBlockOverAsAnEmptyStream) {
  // Assigning the same binary property twice keeps the last value. The empty block {} reaches the
  // reader callback as a stream of size zero, which DefineBytes turns into an empty string.
  ReadComponentDescription(root_,
                           "object F: TTestRoot\n"
                           "  object Tray1: TTestTray\n"
                           "    Icon.Data = {01}\n"
                           "    Icon.Data = {}\n"
                           "  end\n"
                           "end",
                           "t");
  EXPECT_EQ(dynamic_cast<TTestTray*>(root_.Components(0))->Icon()->Data, "");
}

TEST_F(FormReader, ReadsIntoTheRootOfADescendantClassAndKeepsANamelessRootsName) {
  root_.SetName("Kept");
  // The description has no name and names the base class TComponent, which the TTestRoot accepts.
  // Tag is one of TComponent's own properties. With no name in the text, the root keeps the one
  // set before.
  ReadComponentDescription(root_, "object TComponent Tag = 7 end", "t");
  EXPECT_EQ(root_.Name(), "Kept");
  EXPECT_EQ(root_.Tag(), 7);
}

TEST_F(FormReader, ACollectionReadAgainDropsTheEventsOfItsFormerItems) {
  // The first item's OnClick names a method that does not exist, which would fail when events are
  // bound at the end. The second Columns value replaces the items and no error is thrown, so the
  // pending binding of the replaced item is dropped.
  ReadComponentDescription(root_,
                           "object F: TTestRoot\n"
                           "  Columns = <item OnClick = Missing end>\n"
                           "  Columns = <item Caption = 'A' end>\n"
                           "end",
                           "t");
  ASSERT_EQ(root_.Columns()->Count(), 1);
  EXPECT_EQ(static_cast<TTestColumn*>(root_.Columns()->Items(0))->Caption, "A");
}

TEST_F(FormReader, NamesTheLineAndColumnOfEveryError) {
  // Columns count from 1. They point at the property name for name errors, at the value for value
  // errors, and at the object keyword or class name for object errors. In "  Left = 'x'", the
  // spaces, Left, the equals sign and its spaces fill columns 1 to 9, so the value starts at
  // column 10.
  const struct {
    std::string Body;  // between "object F: TTestRoot" and "end"
    int Line;
    int Column;
    std::string Message;
  } cases[] = {
      {"  Nothing = 1", 2, 3, "Eigenschaft Nothing existiert nicht"},
      {"  Font.Nothing = 1", 2, 3, "Eigenschaft Font.Nothing existiert nicht"},
      {"  Left.Name = 1", 2, 3, "Eigenschaft Left ist kein Objekt"},
      {"  PopupMenu.Name = 'x'", 2, 3, "Eigenschaft PopupMenu enthält kein Objekt"},
      {"  Left = 'x'", 2, 10, "Falsche Art von Wert für Left"},
      {"  Left = 1.5", 2, 10, "Falsche Art von Wert für Left"},
      {"  Left = clRed", 2, 10, "Falsche Art von Wert für Left"},
      {"  Color = clNoSuchColor", 2, 11, "Ungültiger Wert für Color"},
      {"  Level = 256", 2, 11, "Ungültiger Wert für Level"},
      {"  Level = -1", 2, 11, "Ungültiger Wert für Level"},
      {"  Letter = 'ab'", 2, 12, "Ungültiger Wert für Letter"},
      {"  Visible = Yes", 2, 13, "Ungültiger Wert für Visible"},
      {"  Visible = 1", 2, 13, "Falsche Art von Wert für Visible"},
      {"  Anchors = [akLeft, akMiddle]", 2, 13, "Ungültiger Wert für Anchors"},
      {"  Anchors = akLeft", 2, 13, "Falsche Art von Wert für Anchors"},
      {"  Ratio = 'x'", 2, 11, "Falsche Art von Wert für Ratio"},
      {"  Caption = 1", 2, 13, "Falsche Art von Wert für Caption"},
      {"  OnCreate = 'FormCreate'", 2, 14, "Falsche Art von Wert für OnCreate"},
      {"  Columns = 1", 2, 13, "Falsche Art von Wert für Columns"},
      {"  Font = <>", 2, 10, "Falsche Art von Wert für Font"},
      {"  Left = {00}", 2, 10, "Falsche Art von Wert für Left"},
      {"  Items = ('a')", 2, 11, "Falsche Art von Wert für Items"},
      {"  Font.Strings = ('a')", 2, 3, "Eigenschaft Font.Strings existiert nicht"},
      {"  Data = {00}", 2, 3, "Eigenschaft Data existiert nicht"},
      {"  Count = 1", 2, 3, "Eigenschaft Count ist schreibgeschützt"},
      {"  Columns = <item Nothing = 1 end>", 2, 19, "Eigenschaft Nothing existiert nicht"},
      {"  OnCreate = NoSuchMethod", 2, 14, "Methode NoSuchMethod nicht gefunden"},
      {"  OnCreate = Resize", 2, 14, "Methode passt nicht zum Ereignis TNotifyEvent"},
      {"  PopupMenu = NoSuchMenu", 2, 15, "Komponente NoSuchMenu nicht gefunden"},
      {"  PopupMenu = F", 2, 15, "Ungültiger Eigenschaftswert"},
      {"  object X: TNoSuchClass end", 2, 13, "Klasse TNoSuchClass nicht gefunden"},
      {"  object X: TTestFont end", 2, 13, "TTestFont ist keine Komponentenklasse"},
      {"  object A: TTestTray end\n  object a: TTestTray end", 3, 3,
       "Eine Komponente mit der Bezeichnung a existiert bereits"},
  };
  // With TTestFont registered, an object line naming it finds the class and is refused as no
  // component class rather than as unknown.
  RegisterClass(TTestFont::ClassInfo());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    // A fresh root per case, so components created by one case cannot clash with the next.
    TTestRoot root(nullptr);
    try {
      ReadComponentDescription(root, "object F: TTestRoot\n" + c.Body + "\nend", "Main.qpf");
      ADD_FAILURE() << "no error";
    } catch (const EFormError& error) {
      EXPECT_EQ(error.Line(), c.Line);
      EXPECT_EQ(error.Column(), c.Column);
      // what() puts the file name and the position in parentheses before the message.
      EXPECT_EQ(error.what(), "Main.qpf(" + std::to_string(c.Line) + "," +
                                  std::to_string(c.Column) + "): " + c.Message);
    }
  }
}

TEST_F(FormReader, RefusesADescriptionOfAnotherClass) {
  // The position is column 11, where the class name starts; TTestTray is neither TTestRoot nor one
  // of its bases.
  const EFormError error = ErrorOf("object F: TTestTray end");
  EXPECT_STREQ(error.what(),
               "Main.qpf(1,11): Die Beschreibung gehört zu TTestTray, nicht zu TTestRoot");
}

TEST_F(FormReader, KeepsWhatWasCreatedBeforeAnErrorOwnedAndOutOfTheReadingState) {
  const EFormError error = ErrorOf(
      "object F: TTestRoot\n"
      "  object Tray1: TTestTray end\n"
      "  object Menu1: TTestMenu\n"
      "    object Item1: TTestMenuItem Caption = 1 end\n"
      "  end\n"
      "end");
  EXPECT_EQ(error.Line(), 4);
  // Tray1, Menu1 and Item1 were created before the error and stay owned by the root.
  ASSERT_EQ(root_.ComponentCount(), 3);
  EXPECT_EQ(root_.Components(2)->Name(), "Item1");
  EXPECT_FALSE(root_.ComponentState().Contains(csReading));
  EXPECT_FALSE(root_.Components(2)->ComponentState().Contains(csReading));
  // An empty log shows that no Loaded ran after the failed read.
  EXPECT_TRUE(root_.Log.empty());
}

}  // namespace
}  // namespace qp::formtest
