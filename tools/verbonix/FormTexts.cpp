#include "tools/verbonix/FormTexts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "components/Verbonix/Verbonix.h"
#include "platform/core/Class.h"
#include "platform/core/Rtti.h"
#include "platform/system/Strings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace qp::verbonix {
namespace {

constexpr std::string_view kLines = "Strings";
// The properties that name a collection item's text, in the engine's order of looking.
constexpr std::string_view kItemTexts[] = {"Caption", "Text"};
constexpr std::string_view kMenuSeparator = "-";
// The collections whose items' titles the engine translates; it leaves all others alone, and
// the page list of a tabbed notebook, too.
constexpr std::string_view kTitledCollections[] = {"TDBGridColumns", "TListColumns",
                                                   "THeaderSections", "TStatusPanels"};
constexpr std::string_view kTabPageList = "TTabPageAccess";

// The class of the object that an object property of a component of type holds, as a new
// component makes it: the engine tells lists and collections apart by that class.
std::string HeldClassName(const TClass& type, const TPropInfo& property) {
  static std::map<std::pair<const TClass*, const TPropInfo*>, std::string> known;
  const auto [place, isNew] = known.try_emplace({&type, &property});
  if (isNew && type.CanConstruct()) {
    static TForm owner(nullptr);
    const std::unique_ptr<TObject> made(type.Construct(&owner));
    if (const std::optional<TValue> value = TryGetPropValue(*made, property)) {
      if (const auto* held = std::get_if<TObject*>(&*value); held != nullptr && *held != nullptr)
        place->second = (*held)->ClassName();
    }
  }
  return place->second;
}

bool IsTitledCollection(const TClass& type, const TPropInfo& property) {
  return std::find(std::begin(kTitledCollections), std::end(kTitledCollections),
                   HeldClassName(type, property)) != std::end(kTitledCollections);
}

class TTextCollector {
 public:
  TTextCollector(const std::vector<std::string>& properties,
                 const std::function<void(const TFormText&)>& take)
      : properties_(properties), take_(take) {}

  void Collect(const TFormObject& object, const TClass& type, const std::string& name) {
    if (!type.InheritsFrom(TVerbonix::ClassInfo())) {
      for (const TFormProperty& property : object.Properties)
        CollectProperty(property, type, name, object.ClassName);
    }
    for (const TFormObject& child : object.Children) {
      const TClass* childType = FindClass(child.ClassName);
      if (childType != nullptr && !child.Name.empty()) Collect(child, *childType, child.Name);
    }
  }

 private:
  bool Offered(std::string_view property) const {
    return properties_.empty() ||
           std::any_of(properties_.begin(), properties_.end(),
                       [&](const std::string& name) { return SameText(name, property); });
  }

  void Add(std::string_view component, std::string_view property, std::int32_t index,
           std::string_view value, std::string_view className) {
    if (!value.empty()) take_({component, property, index, value, className});
  }

  // className is the class as the description names it: the form's own for the form.
  void CollectProperty(const TFormProperty& property, const TClass& type, const std::string& name,
                       const std::string& className) {
    const std::string& first = property.Path.front();
    const TPropInfo* info = type.FindProperty(first);
    if (info == nullptr || !Offered(first) || SameText(first, "Name")) return;
    const TFormValue& value = property.Value;
    if (property.Path.size() == 1 && value.Kind == TFormValueKind::String &&
        HoldsText(info->Kind())) {
      if (type.InheritsFrom(TMenuItem::ClassInfo()) && value.Text == kMenuSeparator) return;
      Add(name, info->Name(), -1, value.Text, className);
    } else if (info->Kind() == TTypeKind::tkClass && property.Path.size() == 2 &&
               SameText(property.Path[1], kLines) && value.Kind == TFormValueKind::List &&
               HeldClassName(type, *info) != kTabPageList) {
      for (std::size_t i = 0; i < value.Elements.size(); ++i)
        Add(name, info->Name(), static_cast<std::int32_t>(i), value.Elements[i], className);
    } else if (info->Kind() == TTypeKind::tkClass && IsTitledCollection(type, *info) &&
               property.Path.size() == 1 && value.Kind == TFormValueKind::Collection) {
      for (std::size_t i = 0; i < value.Items.size(); ++i)
        Add(name, info->Name(), static_cast<std::int32_t>(i), ItemText(value.Items[i]), className);
    }
  }

  // The caption of a collection item, or of its title object.
  static std::string_view ItemText(const TFormItem& item) {
    for (const bool titled : {false, true}) {
      for (const std::string_view text : kItemTexts) {
        for (const TFormProperty& property : item.Properties) {
          const std::size_t parts = titled ? 2 : 1;
          if (property.Path.size() == parts && property.Value.Kind == TFormValueKind::String &&
              SameText(property.Path.back(), text) &&
              (!titled || SameText(property.Path.front(), "Title"))) {
            return property.Value.Text;
          }
        }
      }
    }
    return {};
  }

  const std::vector<std::string>& properties_;
  const std::function<void(const TFormText&)>& take_;
};

}  // namespace

void ForEachFormText(const TFormObject& tree, const std::vector<std::string>& properties,
                     const std::function<void(const TFormText&)>& take) {
  const TClass* root = FindClass(tree.ClassName);
  TTextCollector(properties, take)
      .Collect(tree, root != nullptr ? *root : TForm::ClassInfo(), tree.ClassName);
}

}  // namespace qp::verbonix
