#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/Vcombbox.h"
#include "components/Verbonix/LanguageEntry.h"
#include "components/Verbonix/LanguageTable.h"
#include "components/Verbonix/PropertyTranslation.h"
#include "components/Verbonix/SortList.h"
#include "components/Verbonix/TableIndex.h"
#include "platform/system/DateTime.h"
#include "platform/system/Files.h"
#include "platform/ui/Messages.h"

namespace qp {

class TForm;
class IniText;
class TStoredTexts;
struct TReadTexts;
class TMenuItem;
class TOpenedFile;
class TFiler;
class TPropInfo;
class TStream;
class TStringList;

// Raised before a language is applied, with the name the caller asked for.
using TTranslateEvent = TEvent<"TTranslateEvent", TObject*, std::string>;
// Raised after a language was applied; Successful is false when an entry failed or the language
// is unknown.
using TTranslatedEvent = TEvent<"TTranslatedEvent", TObject*, std::string, bool>;

// Posted from one engine to the engines of the other forms with the new language's name; the
// receivers switch without passing it on.
constexpr std::uint32_t WM_LANGUAGECHANGE = 46156;

// The language engine that a form carries once: it keeps the texts of the form's component
// properties in every language in its table, lists the languages in its drop-down list (or in an
// adopted selector), and switches the form, and with it every other form, to another language.
//
// The operations are grouped by concern, each implemented in a source file of its own:
//   Verbonix.cpp            construction, destruction, published properties
//   EntryOperations.cpp     the table's entries
//   Switching.cpp           after-load step, SetLanguage, ApplyLanguage, broadcasting
//   EntryBinding.cpp        binding entries to the form, design values, component notification
//   LanguageList.cpp        the engine's own list of languages
//   PropertyTranslation.cpp one entry applied to or read from the live form
//   TextLookup.cpp          program texts by key and references inside values
//   LanguageData.cpp        the table stored in the form ("LanguagesData")
//   StoredTexts.cpp         the code pages that stored texts keep their bytes in
//   Selectors.cpp           adopted controls that select the language
//   LocaleSettings.cpp      regional formats and WIN.INI
//   LanguageFile.cpp        ".LAN" language files
//   IniLanguageFile.cpp     INI-style language files
//   FileErrors.cpp          the error dialog of failed file operations
class TVerbonix : public TVComboBox {
 public:
  // The language of a new engine: number 0, the one its form was designed in.
  static constexpr const char* kBaseLanguageName = "English";
  // Language numbers run from 0 to this.
  static constexpr std::int32_t kMaxLanguageNo = 32767;

  explicit TVerbonix(TComponent* owner);
  ~TVerbonix() override;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  // Published properties.
  // A text for the form designer; the engine never reads it.
  const std::string& About() const { return FAbout; }
  void SetAbout(const std::string& about) { FAbout = about; }
  // The control that lists the languages instead of the engine (Selectors.cpp); not owned. The
  // engine follows it to its end, wherever it is owned, and lets go of every control it adopted
  // when it goes itself.
  TComponent* AdoptOn() const { return FAdoptOn; }
  void SetAdoptOn(TComponent* value);
  // The first language of a form that no other form decides.
  const std::string& DefaultLanguage() const { return FDefaultLanguage; }
  void SetDefaultLanguage(const std::string& name) { FDefaultLanguage = name; }
  // Languages left out of the list and the selector, compared without regard to letter case.
  TStrings* LanguageFilter() const;
  // Copies the lines of filter (nil is ignored) and rebuilds the list.
  void SetLanguageFilter(TStrings* filter);
  // A language file that holds the table instead of the form (LanguageFile.cpp). A name of a
  // file that does not exist yet is taken when such a file can be made (one is made and deleted
  // again); an existing ".LAN" file must start with its signature, is loaded, and is kept with
  // the program's directory written as "%EXEPath%"; any other existing file is loaded as
  // INI-style file and taken when that succeeds. While the form is being read, nothing is loaded:
  // the after-load step loads the file. Failures show their message and keep the old name.
  const std::string& LanguageFile() const { return FLanguageFile; }
  void SetLanguageFile(const std::string& value);

  TTranslateEvent OnTranslate;
  TTranslatedEvent OnTranslated;

  // The name of the language applied to the form now.
  const std::string& CurrentLanguage() const { return FCurrentLanguage; }
  // The form whose components the engine translates: its owner, or its owner's owner.
  TForm* OwnerForm() const { return FOwnerForm; }
  // The directory of the program file with its trailing delimiter.
  const std::string& ProgramDir() const { return FProgramDir; }
  // The name of the engine's section in a ".LAN" file: the form's class name and the engine's.
  std::string SectionName() const;

  // The language table (EntryOperations.cpp).
  // Position 0 always holds the base language. Other code appends entries and reads positions
  // here; removing goes through RemoveEntry and ClearEntries, which keep position 0 and take a
  // language's property entries along. When components leave the form, their entries turn
  // unresolved at once, but the component indexes of the others are brought up to date by the
  // next switch or binding (RefreshEntries), once for all components that went.
  TLanguageTable& Languages() { return FLanguages; }
  const TLanguageTable& Languages() const { return FLanguages; }

  // An entry of the given kind with no number, index, target or property info and empty texts;
  // it is not in the table yet.
  static std::unique_ptr<TLanguageEntry> NewEntry(TEntryKind kind);
  // An equal entry with texts of its own; a language's icon is copied too, so that each entry
  // owns one.
  static std::unique_ptr<TLanguageEntry> CopyEntry(const TLanguageEntry& entry);
  // The first position whose entry equals entry in kind, language number, component name,
  // property name and sub-index; -1 when there is none.
  int FindEntry(const TLanguageEntry& entry) const;
  // Frees the entry at position and leaves the position empty; a language takes its property
  // entries along. Position 0, empty positions and positions out of range are ignored.
  void RemoveEntry(int position);
  // Leaves the base language as the only entry.
  void ClearEntries();
  // The smallest number from 0 to kMaxLanguageNo that no language uses; -1 when all are used.
  std::int32_t NextLanguageNo() const;
  // Appends a language under the next free number, owning icon (which may be nil). Refuses an
  // empty name, the base language's name and a known name; the icon is freed then.
  bool AddLanguage(const std::string& name, std::unique_ptr<TIcon> icon);
  // Frees the property entries of the named language and leaves their positions empty; the
  // base language's and unresolved entries stay. False for an unknown name.
  bool RemoveLanguageEntries(const std::string& name);
  // The position (wantNumber false) or number (true) of the language of that name, or -1.
  // Numbers are known only while the engine has a parent control: not while it is torn down.
  std::int32_t FindLanguage(const std::string& name, bool wantNumber) const;

  // Switching languages (Switching.cpp).
  // Applies the named language to the form unless it is the current one, keeps the list and the
  // selector in step, raises OnTranslate and OnTranslated and, when broadcast is set, tells the
  // engines of all other forms to follow. False when nothing was switched or an entry failed.
  bool SetLanguage(const std::string& name, bool broadcast);
  // Applies every entry of the language and the design value of everything it does not
  // translate. False for an unknown or the current language, or when an entry failed.
  bool ApplyLanguage(const std::string& name);
  // Posts the selected language to every other engine of every form.
  void BroadcastLanguage();
  // Binds the table read with the form, fills the list and chooses the first language.
  void Loaded() override;
  // Switches to the language that another engine posted.
  void WndProc(TMessage& message) override;

  // Binding the table to the form (EntryBinding.cpp).
  // Binds the property entries to the components at their indexes; entries whose component or
  // property is missing become unresolved. Finds the components again by name first when some
  // have left the form since the last binding.
  void ResolveEntries();
  // Finds the entries' components again by name.
  void ReindexEntries();
  void RefreshEntries();
  // Makes the design values (language 0) anew from the live form. A form that shows another
  // language has no design values to show: the stored ones stay then, and only targets that have
  // none take what the form shows, which no switch has changed.
  void RebuildBaseEntries();

  // The engine's own list (LanguageList.cpp): one item per listed language, carrying its entry.
  void RefreshItems(bool translate) override;
  // The language entry of item index of the list; nullptr when it has none.
  TLanguageEntry* ItemEntry(int index) const;
  // The entry of the selected item; nullptr when none is selected.
  TLanguageEntry* SelectedEntry() const;

  // One entry on the live form (PropertyTranslation.cpp).
  // Writes the entry's value into its target; false when it was skipped or failed. Never raises.
  bool ApplyEntry(const TLanguageEntry& entry);
  // The current value of the entry's target as text, or the empty text. Never raises. A
  // "CodePage" entry reads as the value it stores: the form has none of its own.
  std::string ReadEntryValue(const TLanguageEntry& entry);
  // Property SubIndex of nested's sorted property list; nullptr when there is none.
  static const TPropInfo* FindNestedProperty(const TLanguageEntry& entry, const TObject& nested);
  // The current value of a pseudo-property; the empty text for an unknown name.
  std::string ReadPseudoProperty(const std::string& name);

  // Program texts (TextLookup.cpp).
  // The text of key in the current language, expanded; the empty text when there is none.
  std::string LookupText(const std::string& key) const;
  // The same without a new string: a view of the stored text when it refers to no other, or
  // else of expanded, which then holds the expansion. Valid until the table or expanded change.
  std::string_view LookupText(std::string_view key, std::string& expanded) const;
  // Text with every reference (a key between two ampersands) replaced by its text.
  std::string ExpandText(const std::string& text) const;

  // Selectors (Selectors.cpp).
  void FillSelector();
  void SyncSelector();
  void MenuItemClick(TObject* sender);
  void TabSetClick(TObject* sender);
  void ListBoxClick(TObject* sender);
  void ComboBoxClick(TObject* sender);
  void RadioGroupClick(TObject* sender);
  // The engine's own OnChange: switches to the selected language and passes it on.
  void ListChange(TObject* sender);

  // Regional settings (LocaleSettings.cpp).
  // Writes the format settings to WIN.INI and tells every top-level window.
  void WriteIntlSection();
  bool UpdatesWindowsIni() const { return FUpdateWindowsINI; }

  // The table stored in the form (LanguageData.cpp).
  // The table travels with the form as the binary property "LanguagesData": the languages part
  // (date stamp and languages) followed by the properties part (property entries). An engine
  // with a language file keeps it there instead, and reads and writes nothing here.
  //
  // Each language's texts are stored in its code page (StoredTexts.h): reading the whole table
  // decodes them (EConvertError for a "CodePage" entry that names no known page, or for bytes of
  // page 65001 that are not UTF-8); writing encodes every text before it writes anything and
  // raises EConvertError, naming the character and the page, for one its page cannot hold.
  void DefineProperties(TFiler& filer) override;
  void ReadLanguagesData(TStream& stream);
  void WriteLanguagesData(TStream& stream);
  // From the stream's position on. Reading raises EReadError for data that ends early and
  // EInvalidGraphic for a broken icon; the entries read until then stay in the table. Each part
  // alone reads its texts as Windows-1252: it cannot know the other part's code pages.
  //
  // A language of number 0 is the base language: the entry at position 0 takes its name and
  // icon. A language whose number the table already has displaces that language, which comes
  // back under a new number unless the new one is listed among the items.
  void ReadLanguageRecords(TStream& stream);
  // Writes today's date as the stamp of data that has none. An icon larger than its slot is
  // stored as the image of it that fits alone; EInvalidGraphic when none does.
  void WriteLanguageRecords(TStream& stream);
  // Of several records of one language, component, property and sub-index, the last value
  // counts, at the place of the first.
  void ReadPropertyRecords(TStream& stream);
  // Unresolved entries are left out.
  void WritePropertyRecords(TStream& stream);
  // The stored table's date stamp; -1 when it has none.
  TDateTime DataStamp() const { return FDataStamp; }

  // Language files (LanguageFile.cpp, IniLanguageFile.cpp, FileErrors.cpp).
  // A ".LAN" file holds the languages in a section that all engines share and the property
  // entries of each engine in a section of its own (LanguageFileFormat.h); a file of any other
  // extension is an INI file of one section per language and one key per property entry.
  // Failed file operations show their file error (ShowFileError) and answer false; a damaged
  // ".LAN" file raises EReadError, with the entries read until then kept in the table.
  //
  // name with the first "%EXEPath%" (any letter case) replaced by the program's directory.
  std::string ExpandProgramDir(const std::string& name) const;
  // Switches to the base language, so that the form shows its design values, fills the table
  // anew from the file's "Languages:" section and the named section, then binds it and reads the
  // design values from the form. False when the file cannot be opened (silently when it is
  // missing) or holds neither section. Records the file's age for the check of SetLanguage.
  bool LoadLanguageFile(const std::string& fileName, const std::string& section);
  // Writes the languages and the engine's property entries into the file, with the sections of
  // the other engines kept, and puts it in the old file's place in one step. True when the new
  // file is in place; the old one stays untouched otherwise.
  bool SaveLanguageFile(const std::string& fileName, const std::string& section);
  // Merges the file's keys into the table, adding a language for every new section name, then
  // binds it. False when the file cannot be opened, a missing one included. A sub-index that is
  // no number raises EConvertError, and so does a "CodePage" key that names no known page, or a
  // text of page 65001 that is not UTF-8; the keys merged until then stay. Records the file's
  // age for the check of SetLanguage, as a ".LAN" load does.
  bool LoadIniLanguageFile(const std::string& fileName);
  // Writes every property entry under its language's name; keys that are not in the table stay
  // in the file, which takes its new contents in one step. False when the file cannot be read or
  // written; EConvertError, with the file untouched, for a text its code page cannot hold.
  bool SaveIniLanguageFile(const std::string& fileName);
  // Reports a failed file operation to the file error handler: by default ShowFileErrorDialog.
  static void ShowFileError(const std::string& name, int code);
  // Shows "TVerbonix File error (" + name + "): " and the reason for code in the error dialog,
  // with the normal cursor while it is open.
  static void ShowFileErrorDialog(const std::string& name, int code);
  // A program without a user to answer dialogs puts its own report of file errors in the
  // dialog's place; nullptr brings the dialog back. Answers the handler it replaced.
  using TFileErrorHandler = void (*)(const std::string& name, int code);
  static TFileErrorHandler SetFileErrorHandler(TFileErrorHandler handler);

 protected:
  // Turns the entries of a component that leaves the form unresolved and gives them back to a
  // component of the same name that comes back. The language file is written then only while
  // the form is designed: at run time, other forms and later runs still need those entries.
  // Follows the engine to another form, and an adopted control to its end.
  void Notification(TComponent* component, TOperation operation) override;

 private:
  class TFormComponents;
  struct TExpansion;

  // The form an engine of that owner translates: the owner, or else the owner's owner.
  static TForm* FormOf(TComponent* owner);
  bool IsBaseLanguageName(const std::string& name) const;
  // Frees the entry at a valid position. A language stays in place while its property entries
  // go, so that FindLanguage still finds it.
  void DisposeEntry(int position);

  void ResolveEntries(const TFormComponents& components);
  void ReindexEntries(const TFormComponents& components);
  // Binds the entries again when components have left the form since they were last bound.
  void CatchUpWithForm();
  void ComponentRemoved(const TComponent& component);
  void ComponentInserted(const TComponent& component);
  // The engine, or the component that owns it, moved to another owner.
  void OwnerChanged(TOperation operation);

  // The text of the selected item; empty when none is selected.
  std::string SelectedText() const;
  // Selects the first item of that language, if there is one.
  void SelectLanguageNo(std::int32_t number);
  // object as a language entry when it is one of the table's now; nullptr for anything else,
  // also for an entry that has been freed, which is never read.
  TLanguageEntry* LiveLanguageEntry(TObject* object) const;

  // Calls apply for each property entry of the language that is no program text, in table order
  // (ValueWalk.h).
  template <class Apply>
  void ForEachValueOf(std::int32_t language, Apply apply);
  // ApplyEntry, with the string lists it changes held back in lists when that is given.
  bool ApplyEntryTo(const TLanguageEntry& entry, TListUpdates* lists);
  // Applies a pseudo-property: a regional setting or a command of the system menu. A "CodePage"
  // entry changes nothing.
  bool ApplyPseudoProperty(const std::string& name, const std::string& value);

  // The program text of key in the current language; nullptr when there is none.
  const TLanguageEntry* CurrentText(std::string_view key) const;
  std::string LookupText(const std::string& key, TExpansion& expansion) const;
  std::string ExpandText(const std::string& text, TExpansion& expansion) const;

  // The handler of the four adopted controls that list the languages as lines.
  void SelectorClick(TObject* sender);
  // An adopted control that leaves the form or is freed.
  void AdoptedRemoved(TComponent* component);
  // Leaves a control the engine adopted with nothing of the engine: neither its handler nor its
  // language entries.
  void ReleaseSelector(TComponent* component);
  // Frees the menu items the engine made and a refill removed, but the one being clicked.
  void FreeRetiredItems();

  // Assigning LanguageFile: a file that does not exist yet, and one that does.
  void AssignNewLanguageFile(const std::string& name);
  void AssignExistingLanguageFile(const std::string& name);
  void TakeLanguageFile(THandle file, const std::string& name);
  // The name as LanguageFile keeps it: the program's directory in it written as "%EXEPath%".
  std::string WithProgramDirMarker(const std::string& name) const;

  // The sections of a ".LAN" file from its signature on; true when one of them was read.
  bool ReadLanguageFileSections(TStream& stream, const std::string& section);
  // Ends a ".LAN" load: the file is closed, its age recorded, and a table that was cleared is
  // bound again, read or not.
  void EndLanguageFileLoad(TOpenedFile& file, const std::string& name, bool cleared);

  class TPropertyIndex;
  // Merges the keys of one section of an INI language file as entries of its language.
  void ReadIniSection(const std::string& section, const IniText& ini, TPropertyIndex& index);

  // The two parts with the texts they read, to decode once the whole table is read, and with the
  // texts they write encoded beforehand.
  void ReadLanguageRecords(TStream& stream, TReadTexts& texts);
  void ReadPropertyRecords(TStream& stream, TReadTexts& texts);
  void WriteLanguageRecords(TStream& stream, const TStoredTexts& texts);
  void WritePropertyRecords(TStream& stream, const TStoredTexts& texts);

  // Loads LanguageFile, a ".LAN" file by the engine's section, any other as INI-style file.
  bool LoadFromLanguageFile();
  // Loads LanguageFile again when it changed on disk since it was last loaded.
  void ReloadChangedLanguageFile();
  // Saves the table to LanguageFile, by its kind as LoadFromLanguageFile reads it.
  void SaveToLanguageFile();

  TLanguageTable FLanguages;
  TTableIndex FTextIndex;
  TForm* FOwnerForm = nullptr;
  std::string FCurrentLanguage;
  std::string FDefaultLanguage;
  std::string FAbout;
  std::string FLanguageFile;
  std::unique_ptr<TStringList> FLanguageFilter;
  TComponent* FAdoptOn = nullptr;
  // Every control adopted so far that is still alive: it may still carry the engine's handler.
  std::vector<TComponent*> FAdopted;
  std::vector<TMenuItem*> FRetiredItems;
  TMenuItem* FClickedItem = nullptr;
  bool FUpdateWindowsINI = false;
  // False once a language other than the base one is applied, until the base one is again.
  bool FShowsDesignValues = true;
  // Components left the form since the entries were last bound.
  bool FEntriesMoved = false;
  TDateTime FDataStamp = -1.0;
  std::int32_t FLanguageFileAge = 0;
  bool FLoadingLanguageFile = false;
  std::string FProgramDir;
};

}  // namespace qp
