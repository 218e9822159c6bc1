#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Colors.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Set.h"
#include "platform/core/Value.h"
#include "platform/ui/Font.h"

namespace qp {

enum class TSeason { seSpring, seSummer, seAutumn, seWinter };
using TSeasons = TSet<TSeason>;

inline const TTypeInfo& TypeInfoFor(TSeason*) {
  static const TTypeInfo type =
      MakeEnumType("TSeason", {"seSpring", "seSummer", "seAutumn", "seWinter"});
  return type;
}

inline const TTypeInfo& TypeInfoFor(TSeasons*) {
  static const TTypeInfo type =
      MakeSetType("TSeasons", TypeInfoFor(static_cast<TSeason*>(nullptr)));
  return type;
}

// The tests' component with one published property of every kind, declared out of name order.
// Test programs that include this header can create it by its class name.
class TAllKinds : public TComponent {
 public:
  explicit TAllKinds(TComponent* owner) : TComponent(owner) {}

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  double Ratio() const { return ratio_; }
  // Raises std::domain_error for a value that is not finite, as setters may refuse values.
  void SetRatio(double ratio) {
    if (!std::isfinite(ratio)) throw std::domain_error("Ratio must be finite");
    ratio_ = ratio;
  }
  // The component owns its font; setting it copies the given font's description, as controls do.
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* font) {
    if (font != nullptr) font_->Assign(*font);
  }

  std::int32_t Number = 0;
  TColor Color = clWindow;
  char32_t Letter = 'a';
  TSeason Season = TSeason::seSpring;
  std::string ShortText;
  TSeasons Seasons;
  TNotifyEvent OnClick;
  char32_t WideLetter = 'w';
  std::string LongText;
  std::string WideText;
  TVariant Variant;

  // Published methods: two that OnClick takes, one that does not fit it.
  void FirstClick(TObject* /*sender*/) { Clicks += "1"; }
  void SecondClick(TObject* /*sender*/) { Clicks += "2"; }
  void Resize(TObject* /*sender*/, int /*width*/) {}
  std::string Clicks;

 private:
  bool enabled_ = true;
  double ratio_ = 0.5;
  std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
};

inline const TClass& TAllKinds::ClassInfo() {
  static const TClass info{Describe<TAllKinds, TComponent>("TAllKinds")
                               .Property("Number", &TAllKinds::Number)
                               .Default(0)
                               .Property("Color", &TAllKinds::Color)
                               .Property("Letter", &TAllKinds::Letter)
                               .Property("Season", &TAllKinds::Season)
                               .Property("Enabled", &TAllKinds::Enabled, &TAllKinds::SetEnabled)
                               .Property("Ratio", &TAllKinds::Ratio, &TAllKinds::SetRatio)
                               .Property("ShortText", &TAllKinds::ShortText)
                               .ShortString(10)
                               .Property("Seasons", &TAllKinds::Seasons)
                               .Property("Font", &TAllKinds::Font, &TAllKinds::SetFont)
                               .Property("OnClick", &TAllKinds::OnClick)
                               .Property("WideLetter", &TAllKinds::WideLetter)
                               .WideChar()
                               .Property("LongText", &TAllKinds::LongText)
                               .Property("WideText", &TAllKinds::WideText)
                               .WideString()
                               .Property("Variant", &TAllKinds::Variant)
                               .Method("FirstClick", &TAllKinds::FirstClick)
                               .Method("SecondClick", &TAllKinds::SecondClick)
                               .Method("Resize", &TAllKinds::Resize)};
  return info;
}

inline const bool kAllKindsRegistered = (RegisterClass(TAllKinds::ClassInfo()), true);

}  // namespace qp
