/*
 * Checks the run-time type information that Describe builds: class names, ancestry and
 * construction by registered name, the kind and type name of each TAllKinds property, lookup
 * rules, typed reads and writes that raise EPropertyError, and the Try functions that answer false
 * or nothing instead. It also covers text access and the sorted and declared property lists.
 * TDerived adds a redeclared property and TFaulty a getter that raises. Prop turns a failed lookup
 * into std::invalid_argument naming the property, so a wrong name stops the test instead of
 * dereferencing null.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rtti.h"
#include "tests/platform/core/AllKinds.h"

namespace qp {
namespace {

// Redeclares a property of its ancestor.
class TDerived : public TAllKinds {
 public:
  using TAllKinds::TAllKinds;
  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }
  std::string Label;
};

const TClass& TDerived::ClassInfo() {
  // "LongText" is redeclared over a different field, Label, so the inherited field keeps its value
  // when the property is set through a TDerived.
  static const TClass info{
      Describe<TDerived, TAllKinds>("TDerived").Property("LongText", &TDerived::Label)};
  return info;
}

// A read-only property whose getter raises.
class TFaulty : public TObject {
 public:
  static const TClass& ClassInfo() {
    static const TClass info{
        Describe<TFaulty, TObject>("TFaulty").ReadOnlyProperty("Broken", &TFaulty::Broken)};
    return info;
  }
  const TClass& ClassType() const override { return ClassInfo(); }
  // Reading Broken always throws, so tests can check that the Try functions absorb the exception.
  std::string Broken() const { throw std::runtime_error("kaputt"); }
};

const TPropInfo& Prop(const TObject& object, std::string_view name) {
  const TPropInfo* property = GetPropInfo(object, name);
  if (property == nullptr) throw std::invalid_argument(std::string(name));
  return *property;
}

TEST(ClassInfo, NamesAndAncestry) {
  TDerived derived(nullptr);
  EXPECT_EQ(derived.ClassName(), "TDerived");
  // ClassParent points at the ancestor's own description object, so addresses are compared.
  EXPECT_EQ(derived.ClassType().ClassParent(), &TAllKinds::ClassInfo());
  EXPECT_TRUE(derived.Is<TComponent>());
  EXPECT_TRUE(derived.Is<TObject>());
  EXPECT_FALSE(TAllKinds(nullptr).Is<TDerived>());
  EXPECT_FALSE(derived.Is<TFont>());
}

TEST(ClassInfo, ConstructsComponentsByRegisteredName) {
  // The class is found under a lowercase spelling; TAllKinds is registered through
  // kAllKindsRegistered in its header.
  const TClass* type = FindClass("tallkinds");
  ASSERT_EQ(type, &TAllKinds::ClassInfo());
  TComponent owner(nullptr);
  // Construct gives the new component to the owner passed in, which is why the owner's count
  // becomes 1.
  TObject* made = type->Construct(&owner);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ClassName(), "TAllKinds");
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
  EXPECT_FALSE(TFont::ClassInfo().CanConstruct());
}

TEST(PropertyKinds, EachTypeMapsToItsKindCode) {
  struct Case {
    const char* Name;
    int Kind;
    const char* TypeName;
  };
  // Kind codes are pinned as numbers: Color shares 1 with Number, and Enabled shares 3 with the
  // enumeration Season although its type is named Boolean; Name, inherited from TComponent, is a
  // plain string like LongText.
  const Case cases[] = {
      {"Number", 1, "Integer"},       {"Color", 1, "Integer"},       {"Letter", 2, "Char"},
      {"Season", 3, "TSeason"},       {"Enabled", 3, "Boolean"},     {"Ratio", 4, "Extended"},
      {"ShortText", 5, "String[10]"}, {"Seasons", 6, "TSeasons"},    {"Font", 7, "TFont"},
      {"OnClick", 8, "TNotifyEvent"}, {"WideLetter", 9, "WideChar"}, {"LongText", 10, "string"},
      {"WideText", 11, "WideString"}, {"Variant", 12, "Variant"},    {"Name", 10, "string"},
  };
  for (const Case& c : cases) {
    const TPropInfo* property = TAllKinds::ClassInfo().FindProperty(c.Name);
    ASSERT_NE(property, nullptr) << c.Name;
    EXPECT_EQ(static_cast<int>(property->Kind()), c.Kind) << c.Name;
    EXPECT_EQ(property->PropType().Name, c.TypeName) << c.Name;
  }
  const TClass& type = TAllKinds::ClassInfo();
  // ShortString(10) both names the type "String[10]" and records the limit that writes are cut to.
  EXPECT_EQ(type.FindProperty("ShortText")->PropType().MaxLength, 10);
  EXPECT_EQ(type.FindProperty("Font")->PropType().ClassType, &TFont::ClassInfo());
  EXPECT_EQ(type.FindProperty("Seasons")->PropType().CompType->Name, "TSeason");
}

TEST(PropertyKinds, ARetypedPropertyMustStoreItsValuesAlike) {
  class TMisdeclared : public TObject {
   public:
    std::int32_t Count = 0;
  };
  // A modifier that retypes a property is checked against the field's storage when the description
  // is built, so an int32 field cannot become a wide string or a wide character.
  EXPECT_THROW(
      Describe<TMisdeclared>("TMisdeclared").Property("Count", &TMisdeclared::Count).WideString(),
      std::logic_error);
  EXPECT_THROW(
      Describe<TMisdeclared>("TMisdeclared").Property("Count", &TMisdeclared::Count).WideChar(),
      std::logic_error);
}

TEST(PropertyLookup, IgnoresCaseSearchesAncestorsAndPrefersTheDescendant) {
  TDerived derived(nullptr);
  // Case is ignored, and the ancestor's own TPropInfo object is returned when it is found through
  // TDerived.
  EXPECT_EQ(GetPropInfo(derived, "ENABLED"), TAllKinds::ClassInfo().FindProperty("Enabled"));
  EXPECT_EQ(GetPropInfo(derived, "tag")->DeclaringClass().ClassName(), "TComponent");
  EXPECT_EQ(GetPropInfo(derived, "LongText")->DeclaringClass().ClassName(), "TDerived");
  EXPECT_EQ(GetPropInfo(derived, "NoSuchProperty"), nullptr);

  // The descendant's LongText wins, so the write lands in Label and the inherited LongText stays
  // empty.
  SetStrProp(derived, Prop(derived, "LongText"), "new");
  EXPECT_EQ(derived.Label, "new");
  EXPECT_EQ(derived.LongText, "");
}

TEST(PropertyAccess, ReadsAndWritesEveryKind) {
  TAllKinds kinds(nullptr);
  SetOrdProp(kinds, Prop(kinds, "Enabled"), 0);
  SetOrdProp(kinds, Prop(kinds, "Number"), -7);
  SetOrdProp(kinds, Prop(kinds, "Letter"), 'z');
  // 0xE4 is the code point of ä, which is read back both as the character and as the ordinal.
  SetOrdProp(kinds, Prop(kinds, "WideLetter"), 0xE4);
  SetOrdProp(kinds, Prop(kinds, "Season"), 2);
  SetFloatProp(kinds, Prop(kinds, "Ratio"), 1.25);
  SetStrProp(kinds, Prop(kinds, "LongText"), "Hallo");
  SetStrProp(kinds, Prop(kinds, "WideText"), "Grüße");
  // A set is written as a bit mask over ordinals: 5 sets bits 0 and 2, giving seSpring and
  // seAutumn, just as ordinal 2 above is seAutumn.
  SetOrdProp(kinds, Prop(kinds, "Seasons"), 5);
  // Variant has no typed helper and goes through TPropInfo::Set and Get with a TValue; assigning
  // {} to the field reads back as std::monostate.
  Prop(kinds, "Variant").Set(kinds, 1.5);

  EXPECT_FALSE(kinds.Enabled());
  EXPECT_EQ(GetOrdProp(kinds, Prop(kinds, "Number")), -7);
  EXPECT_EQ(kinds.Letter, 'z');
  EXPECT_EQ(kinds.WideLetter, U'ä');
  EXPECT_EQ(GetOrdProp(kinds, Prop(kinds, "WideLetter")), 0xE4);
  EXPECT_EQ(kinds.Season, TSeason::seAutumn);
  EXPECT_DOUBLE_EQ(GetFloatProp(kinds, Prop(kinds, "Ratio")), 1.25);
  EXPECT_EQ(GetStrProp(kinds, Prop(kinds, "LongText")), "Hallo");
  EXPECT_EQ(GetStrProp(kinds, Prop(kinds, "WideText")), "Grüße");
  EXPECT_EQ(kinds.Seasons, (TSeasons{TSeason::seSpring, TSeason::seAutumn}));
  EXPECT_EQ(GetObjectProp(kinds, Prop(kinds, "Font")), kinds.Font());
  EXPECT_EQ(Prop(kinds, "Variant").Get(kinds), TValue(1.5));
  kinds.Variant = {};
  EXPECT_EQ(Prop(kinds, "Variant").Get(kinds), TValue(std::monostate{}));
}

TEST(PropertyAccess, ShortStringsKeepTheirMaximumLength) {
  TAllKinds kinds(nullptr);
  SetStrProp(kinds, Prop(kinds, "ShortText"), "abcdefghijklm");
  EXPECT_EQ(kinds.ShortText, "abcdefghij");
}

TEST(PropertyAccess, InvalidUseRaisesPropertyErrors) {
  TAllKinds kinds(nullptr);
  TFont font;
  EXPECT_THROW(GetStrProp(kinds, Prop(kinds, "Number")), EPropertyError);
  EXPECT_THROW(SetOrdProp(kinds, Prop(kinds, "LongText"), 1), EPropertyError);
  // Season has four enumerators, so 4 is out of range, and Enabled refuses -1 although it is also
  // ordinal.
  EXPECT_THROW(SetOrdProp(kinds, Prop(kinds, "Season"), 4), EPropertyError);
  EXPECT_THROW(SetOrdProp(kinds, Prop(kinds, "Enabled"), -1), EPropertyError);
  // The property belongs to TAllKinds, so using it on a TFont is refused.
  EXPECT_THROW(GetOrdProp(font, Prop(kinds, "Number")), EPropertyError);
  EXPECT_THROW(SetObjectProp(kinds, Prop(kinds, "Font"), &kinds), EPropertyError);
  EXPECT_THROW(Prop(kinds, "Variant").Set(kinds, &kinds), EPropertyError);
  EXPECT_EQ(kinds.Season, TSeason::seSpring);
}

// A value for each property: accepted and stored (Stored, when given, is what the property holds
// then), or refused with the property keeping its old value.
TEST(TryAccess, RefusedValuesLeaveThePropertyAsItWas) {
  struct Case {
    const char* Property;
    TValue Value;
    bool Accepted;
    std::optional<TValue> Stored = std::nullopt;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  // The value's type must match the property's exactly, so an int is refused for Ratio and a
  // double for Number. Letters take Unicode code points up to 0x10FFFF outside the surrogate
  // range. Seasons takes masks up to 0xF, so 16 fails. Infinity passes the type check, but
  // SetRatio throws std::domain_error, which TrySetPropValue reports as false.
  const Case cases[] = {
      {"Number", 5, true},
      {"Number", std::string("5"), false},
      {"Number", 1.5, false},
      {"Color", clRed, true},
      {"Letter", 'z', true},
      {"Letter", 0x20AC, true},
      {"Letter", 0x10FFFF, true},
      {"Letter", 0x110000, false},
      {"Letter", 0xD800, false},
      {"Letter", -1, false},
      {"WideLetter", 0x1F600, true},
      {"WideLetter", 0xDFFF, false},
      {"Season", 3, true},
      {"Season", 4, false},
      {"Season", -1, false},
      {"Enabled", 0, true},
      {"Enabled", 2, false},
      {"Ratio", 2.5, true},
      {"Ratio", infinity, false},
      {"Ratio", 2, false},
      {"ShortText", std::string("abcdefghijkl"), true, std::string("abcdefghij")},
      {"Seasons", 5, true},
      {"Seasons", 16, false},
      {"Seasons", -1, false},
      {"LongText", std::string("lang"), true},
      {"LongText", 1, false},
      {"WideText", std::string("breit"), true},
      {"Variant", 7, true},
      {"Variant", std::string("Text"), true},
      {"Variant", std::monostate{}, true},
      {"Variant", TMethod{}, false},
      {"Name", std::string("Kinds2"), true},
      {"Name", std::string("2Kinds"), false},
      {"OnClick", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Property + (" #" + std::to_string(&c - cases)));
    // A fresh object for each case keeps one row's write from changing the value that the next row
    // compares against.
    TAllKinds kinds(nullptr);
    kinds.SetName("Kinds");
    const TPropInfo& property = Prop(kinds, c.Property);
    const std::optional<TValue> before = TryGetPropValue(kinds, property);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(TrySetPropValue(kinds, property, c.Value), c.Accepted);
    // For example, Seasons with 16 is refused, so the value read before is expected; ShortText
    // with twelve letters is accepted, and Stored gives the ten that are kept.
    const TValue expected = !c.Accepted ? *before : c.Stored.value_or(c.Value);
    EXPECT_EQ(TryGetPropValue(kinds, property), expected);
  }
}

TEST(TryAccess, ObjectsAndMethodsMustFitTheProperty) {
  TAllKinds kinds(nullptr);
  TFont font;
  font.SetHeight(-20);
  // SetFont copies the font into the component's own font, so the height is compared rather than
  // the address.
  EXPECT_TRUE(TrySetPropValue(kinds, Prop(kinds, "Font"), &font));
  EXPECT_EQ(kinds.Font()->Height(), -20);
  EXPECT_FALSE(TrySetPropValue(kinds, Prop(kinds, "Font"), &kinds));

  const TPropInfo& onClick = Prop(kinds, "OnClick");
  const TMethodInfo* first = kinds.ClassType().FindMethod("FirstClick");
  EXPECT_TRUE(TrySetPropValue(kinds, onClick, TMethod{&kinds, first}));
  // Resize takes an extra int and does not fit TNotifyEvent.
  EXPECT_FALSE(
      TrySetPropValue(kinds, onClick, TMethod{&kinds, kinds.ClassType().FindMethod("Resize")}));
  // A TAllKinds method paired with a TFont object is refused, and the binding to FirstClick
  // survives both refusals.
  EXPECT_FALSE(TrySetPropValue(kinds, onClick, TMethod{&font, first}));
  EXPECT_EQ(kinds.OnClick.MethodName(), "FirstClick");
}

TEST(TryAccess, ForeignObjectsReadOnlyPropertiesAndRaisingGettersAnswerNothing) {
  TAllKinds kinds(nullptr);
  TFont font;
  TFaulty faulty;
  // A property used on an object of another class answers nothing instead of raising.
  EXPECT_EQ(TryGetPropValue(font, Prop(kinds, "Number")), std::nullopt);
  EXPECT_FALSE(TrySetPropValue(font, Prop(kinds, "Number"), 1));
  EXPECT_EQ(TryGetTextProp(font, Prop(kinds, "LongText")), std::nullopt);
  EXPECT_FALSE(TrySetTextProp(font, Prop(kinds, "LongText"), "x"));

  const TPropInfo& broken = Prop(faulty, "Broken");
  // The getter's exception becomes std::nullopt, and a read-only property refuses every write.
  EXPECT_EQ(TryGetPropValue(faulty, broken), std::nullopt);
  EXPECT_EQ(TryGetTextProp(faulty, broken), std::nullopt);
  EXPECT_FALSE(TrySetPropValue(faulty, broken, std::string("x")));
  EXPECT_FALSE(TrySetTextProp(faulty, broken, "x"));
}

// Text written to each kind, what the call answers and what the property reads as afterwards
// (nothing for the kinds that have no text).
TEST(TryAccess, TextGoesToStringAndCharacterKindsOnly) {
  struct Case {
    const char* Property;
    const char* Text;
    bool Accepted;
    std::optional<std::string> Read;
  };
  // ShortText cuts by characters, so "Hallo Welt" and "Здравствуй" are both ten characters, the
  // latter twenty bytes of UTF-8. A character property keeps the first character of the text and
  // refuses text that yields none, keeping its default "a" or "w". Name keeps its identifier rule.
  // Kinds without text refuse the write and read as std::nullopt.
  const Case cases[] = {
      {"LongText", "lang", true, "lang"},
      {"LongText", "", true, ""},
      {"WideText", "Grüße", true, "Grüße"},
      {"ShortText", "Hallo Welt, wie geht's?", true, "Hallo Welt"},
      // A short string counts characters, and never keeps a part of one.
      {"ShortText", "Здравствуй, мир", true, "Здравствуй"},
      {"Letter", "xyz", true, "x"},
      {"Letter", "ä", true, "ä"},
      {"Letter", "日本", true, "日"},
      {"Letter", "", false, "a"},
      {"Letter", "\xC3", false, "a"},
      {"WideLetter", "Qu", true, "Q"},
      {"WideLetter", "", false, "w"},
      {"Name", "Zwei", true, "Zwei"},
      {"Name", "2", false, "Kinds"},
      {"Number", "5", false, std::nullopt},
      {"Color", "clRed", false, std::nullopt},
      {"Season", "seSummer", false, std::nullopt},
      {"Ratio", "1.5", false, std::nullopt},
      {"Seasons", "1", false, std::nullopt},
      {"Font", "x", false, std::nullopt},
      {"OnClick", "FirstClick", false, std::nullopt},
      {"Variant", "x", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Property) + " <- '" + c.Text + "'");
    TAllKinds kinds(nullptr);
    // Named so that the Name rows have a starting value to read back when a write is refused.
    kinds.SetName("Kinds");
    const TPropInfo& property = Prop(kinds, c.Property);
    EXPECT_EQ(TrySetTextProp(kinds, property, c.Text), c.Accepted);
    EXPECT_EQ(TryGetTextProp(kinds, property), c.Read);
  }
}

TEST(PropertyList, SortsByNameIgnoringCaseWithPrefixesFirst) {
  class TNames : public TObject {
   public:
    static const TClass& ClassInfo() {
      // Every property reads and writes A except OnChange, which is a TNotifyEvent and so has the
      // method kind.
      static const TClass info{Describe<TNames, TObject>("TNames")
                                   .Property("Size", &TNames::A)
                                   .Property("name", &TNames::A)
                                   .Property("Color", &TNames::A)
                                   .Property("OnChange", &TNames::E)
                                   .Property("Sizes", &TNames::A)
                                   .Property("Height", &TNames::A)
                                   .Property("Charset", &TNames::A)
                                   .Property("_Z", &TNames::A)};
      return info;
    }
    std::int32_t A = 0;
    TNotifyEvent E;
  };
  std::vector<std::string> names;
  // tkProperties leaves out the method kind, so OnChange is missing here and is the single entry
  // in the tkMethod list below; Size precedes Sizes because a name sorts before longer names that
  // begin with it.
  for (const TPropInfo* property : TNames::ClassInfo().SortedProperties(tkProperties)) {
    names.push_back(property->Name());
  }
  // "_" (0x5F) sorts after the capital letters that every name is compared in.
  EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "name", "Size", "Sizes",
                                             "_Z"}));
  EXPECT_EQ(TNames::ClassInfo().SortedProperties(KindBit(TTypeKind::tkMethod)).size(), 1u);
}

TEST(PropertyList, EveryKindButMethodIsAProperty) {
  std::vector<std::string> names;
  // Inherited Name and Tag are listed with the class's own properties, and OnClick is left out as
  // a method kind.
  for (const TPropInfo* property : TAllKinds::ClassInfo().SortedProperties(tkProperties)) {
    names.push_back(property->Name());
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Color", "Enabled", "Font", "Letter", "LongText", "Name",
                                      "Number", "Ratio", "Season", "Seasons", "ShortText", "Tag",
                                      "Variant", "WideLetter", "WideText"}));
}

TEST(PropertyList, DeclaredOrderPutsAncestorsFirst) {
  std::vector<std::string> names;
  for (const TPropInfo* property : TDerived::ClassInfo().DeclaredProperties()) {
    names.push_back(property->Name());
  }
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Name");
  EXPECT_EQ(names[1], "Tag");
  EXPECT_EQ(names[2], "Number");
  // The redeclared LongText takes only one place in the declared list.
  EXPECT_EQ(std::count(names.begin(), names.end(), "LongText"), 1);
  // Defaults are inherited with the property: Number was given Default(0), while Ratio had no
  // Default and reports none.
  EXPECT_EQ(TDerived::ClassInfo().FindProperty("Number")->Default(), 0);
  EXPECT_FALSE(TDerived::ClassInfo().FindProperty("Ratio")->Default().has_value());
}

TEST(Enumerations, NamesAndOrdinalsIgnoringCase) {
  const TTypeInfo& season = TypeInfoFor(static_cast<TSeason*>(nullptr));
  // EnumValue ignores case and answers -1 for unknown or empty names; EnumName answers an empty
  // string outside 0 to 3.
  EXPECT_EQ(season.EnumValue("SESUMMER"), 1);
  EXPECT_EQ(season.EnumValue("seNone"), -1);
  EXPECT_EQ(season.EnumValue(""), -1);
  EXPECT_EQ(season.EnumName(3), "seWinter");
  EXPECT_EQ(season.EnumName(4), "");
  EXPECT_EQ(season.EnumName(-1), "");
  EXPECT_EQ(BooleanType().EnumValue("true"), 1);
  // Four members fill bits 0 to 3, giving 0xF.
  EXPECT_EQ(TypeInfoFor(static_cast<TSeasons*>(nullptr)).SetMembers(), 0xFu);
}

TEST(Methods, FoundByNameIgnoringCaseAndBoundToEvents) {
  TAllKinds kinds(nullptr);
  // The method is found by a lowercase name, yet MethodName later reports the declared spelling.
  const TMethodInfo* method = kinds.ClassType().FindMethod("secondclick");
  ASSERT_NE(method, nullptr);
  SetMethodProp(kinds, Prop(kinds, "OnClick"), TMethod{&kinds, method});
  // Calling the event runs SecondClick on kinds, which appends "2" to Clicks.
  kinds.OnClick(&kinds);
  EXPECT_EQ(kinds.Clicks, "2");
  EXPECT_EQ(kinds.OnClick.MethodName(), "SecondClick");
  EXPECT_EQ(GetMethodProp(kinds, Prop(kinds, "OnClick")).Code, method);
  EXPECT_EQ(kinds.ClassType().FindMethod("Missing"), nullptr);
}

TEST(Methods, EventsRefuseMethodsThatDoNotFit) {
  TAllKinds kinds(nullptr);
  TFont font;
  const TPropInfo& onClick = Prop(kinds, "OnClick");
  const TMethodInfo* resize = kinds.ClassType().FindMethod("Resize");
  EXPECT_THROW(SetMethodProp(kinds, onClick, TMethod{&kinds, resize}), EPropertyError);
  // A method of another class than its object's.
  const TMethodInfo* click = kinds.ClassType().FindMethod("FirstClick");
  EXPECT_THROW(SetMethodProp(kinds, onClick, TMethod{&font, click}), EPropertyError);
  // Both refusals leave the event unassigned.
  EXPECT_FALSE(kinds.OnClick);
}

}  // namespace
}  // namespace qp
