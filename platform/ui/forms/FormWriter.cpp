/*
 * Serializes a root component and the components it stores into the text that FormParser reads.
 * TFormWriter first collects the component tree into TStoredComponent nodes, recording each
 * component in stored_, then walks it writing a line for each object header, property and end,
 * indented two spaces per level. Published properties are written through RTTI: ordinals equal to
 * their default are left out, objects without a line of their own become dotted paths, and
 * definition hooks reach DefineBinaryProperty, which writes their bytes as hexadecimal blocks. A
 * value that could not be read back raises EFormError instead of being written.
 */
#include "platform/ui/forms/FormWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Rtti.h"
#include "platform/core/StringList.h"
#include "platform/system/Character.h"
#include "platform/system/Conversions.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"
#include "platform/ui/forms/ColorProperty.h"
#include "platform/ui/forms/FormParser.h"

namespace qp {
namespace {

// Bytes per line of a hexadecimal block, and the most bytes of a string on one line.
constexpr std::size_t kBytesPerLine = 32;
constexpr std::size_t kStringPieceLength = 64;

// Characters in quotes, control characters as #nnn: a description is UTF-8 text that editors
// show as it is. The characters U+0080 to U+009F stay in quotes too: their codes would stand for
// the characters of Windows-1252.
std::string Quoted(std::string_view text) {
  std::string result;
  bool quoting = false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above count as printable, so a multi-byte UTF-8 character stays whole
    // inside quotes.
    const bool printable = byte >= 0x20 && byte != 0x7F;
    if (printable != quoting) {
      // A quote opens or closes a quoted run, but none is written before a leading control code:
      // "a\tb" gives 'a'#9'b', "\tb" gives #9'b'.
      if (printable || !result.empty()) result += '\'';
      quoting = printable;
    }
    if (printable) {
      result += c;
      if (c == '\'') result += '\'';
    } else {
      result += '#' + std::to_string(byte);
    }
  }
  if (quoting) result += '\'';
  // An empty text wrote nothing, so it is written as ''.
  return result.empty() ? "''" : result;
}

// The end of the first piece of text of at most length bytes that ends between two characters.
std::size_t PieceEnd(std::string_view text, std::size_t length) {
  std::size_t end = std::min(text.size(), length);
  // Backs up over UTF-8 continuation bytes so no character is split: with a two-byte character at
  // offsets 63 and 64 and length 64, the piece ends at 63. The text must be valid UTF-8, as
  // TextLines checks first.
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  return end;
}

// A long string as pieces joined with "+", one per line.
std::vector<std::string> StringLines(std::string_view text) {
  std::vector<std::string> lines;
  // A do-while loop, so an empty text still gives one line, ''; every piece but the last ends with
  // " +".
  do {
    const std::size_t end = PieceEnd(text, kStringPieceLength);
    lines.push_back(Quoted(text.substr(0, end)));
    text.remove_prefix(end);
    if (!text.empty()) lines.back() += " +";
  } while (!text.empty());
  return lines;
}

std::string HexText(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// Together with HexText this writes a color as eight digits: 0x00FF8000 gives the bytes 00 FF 80
// 00 and the text $00FF8000.
std::string BigEndian(std::uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes;
}

// The shortest text that reads back to the same double, always with "." and never with the
// locale's separator.
std::string FloatText(double value) {
  char buffer[32];
  const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value);
  std::string text(buffer, written.ptr);
  // A value with no fraction or exponent prints like an integer, so 2.0 would be written as 2;
  // ".0" makes it read back as a Float token.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

class TFormWriter : public TFiler {
 public:
  explicit TFormWriter(TComponent& root) : root_(root) {}

  std::string Write() {
    // The root is stored first so that references to it pass ReferenceName.
    stored_.insert(&root_);
    std::vector<TComponent*> children;
    // Top-level children are the owned components without a parent, followed by those that
    // GetChildren reports for the root.
    for (int i = 0; i < root_.ComponentCount(); ++i) {
      if (!root_.Components(i)->HasParent()) children.push_back(root_.Components(i));
    }
    root_.GetChildren([&](TComponent* child) { children.push_back(child); }, &root_);
    const TStoredComponent tree = Collect(root_, children, 1);
    WriteComponent(tree, 1);
    return std::move(text_);
  }

  void DefineBinaryProperty(const std::string& name, TStreamProc /*reader*/, TStreamProc writer,
                            bool hasData) override {
    // Hooks that report no data, or have no writer, produce no line.
    if (!hasData || !writer) return;
    TMemoryStream stream;
    writer(stream);
    // prefix_ gives the path of the object whose hook is running, e.g. "Icon." with name Data
    // gives Icon.Data.
    WriteBinary(prefix_ + name, {static_cast<const char*>(stream.Memory()),
                                 static_cast<std::size_t>(stream.GetSize())});
  }

 private:
  struct TStoredComponent {
    TComponent* Component;
    std::vector<TStoredComponent> Children;
  };

  [[noreturn]] static void Fail(const std::string& text) { throw EFormError(text); }

  static void CheckDepth(int depth) {
    if (depth > kMaxFormNesting) Fail("Verschachtelung zu tief zum Speichern");
  }

  static std::string ComponentLabel(const TComponent& component) {
    return component.Name().empty() ? std::string(component.ClassName()) : component.Name();
  }

  // Walks the children first, so that references can be checked against everything written.
  TStoredComponent Collect(TComponent& component, const std::vector<TComponent*>& children,
                           int depth) {
    CheckDepth(depth);
    TStoredComponent node{&component, {}};
    for (TComponent* child : children) {
      // A component reached twice, through ownership and through parentage or under two parents,
      // is an error rather than written twice.
      if (!stored_.insert(child).second) Fail(ComponentLabel(*child) + " wird doppelt gespeichert");
      std::vector<TComponent*> nested;
      child->GetChildren([&](TComponent* grandchild) { nested.push_back(grandchild); }, &root_);
      node.Children.push_back(Collect(*child, nested, depth + 1));
    }
    return node;
  }

  void Line(const std::string& text) {
    // Two spaces per indent level.
    text_.append(static_cast<std::size_t>(indent_) * 2, ' ');
    text_ += text;
    text_ += '\n';
  }

  // Appends a closing bracket to the line just written.
  void CloseLine(char bracket) { text_.insert(text_.size() - 1, 1, bracket); }

  void WriteComponent(const TStoredComponent& node, int depth) {
    TComponent& component = *node.Component;
    const std::string className(component.ClassName());
    Line("object " + (component.Name().empty() ? className : component.Name() + ": " + className));
    ++indent_;
    // Properties come before nested objects, as the parser requires.
    WriteProperties(component, "", depth);
    for (const TStoredComponent& child : node.Children)
      WriteComponent(child, depth + 1);
    --indent_;
    Line("end");
  }

  void WriteProperties(TObject& object, const std::string& prefix, int depth) {
    const bool isComponent = dynamic_cast<TComponent*>(&object) != nullptr;
    for (const TPropInfo* property : object.ClassType().DeclaredProperties()) {
      // A component's name stands in its object line.
      if (!property->IsWritable() || (isComponent && SameText(property->Name(), "Name"))) continue;
      WriteProperty(object, *property, prefix + property->Name(), depth);
    }
    // Assigned after the property loop, because nested objects written there set prefix_ to their
    // own path; the hook must see this object's prefix.
    if (auto* persistent = dynamic_cast<TPersistent*>(&object)) {
      prefix_ = prefix;
      persistent->DefineProperties(*this);
    }
  }

  void WriteProperty(TObject& object, const TPropInfo& property, const std::string& path,
                     int depth) {
    switch (property.Kind()) {
      case TTypeKind::tkInteger:
      case TTypeKind::tkChar:
      case TTypeKind::tkWChar:
      case TTypeKind::tkEnumeration:
      case TTypeKind::tkSet: {
        const std::int32_t ordinal = GetOrdProp(object, property);
        // Ordinals equal to the declared default are omitted; floats and strings are always
        // written.
        if (property.Default() != ordinal) Line(path + " = " + OrdinalText(property, ordinal));
        break;
      }
      case TTypeKind::tkFloat: {
        const double value = GetFloatProp(object, property);
        // Infinity and NaN have no literal in the format.
        if (!std::isfinite(value)) Fail(path + " ist keine endliche Zahl");
        Line(path + " = " + FloatText(value));
        break;
      }
      case TTypeKind::tkString:
      case TTypeKind::tkLString:
      case TTypeKind::tkWString:
        WriteLines(path + " = ", TextLines(path, GetStrProp(object, property)));
        break;
      case TTypeKind::tkMethod: {
        const TMethod method = GetMethodProp(object, property);
        // Events are written only when bound to a method of the root, by that method's name.
        if (method && method.Data == &root_) Line(path + " = " + method.Code->Name());
        break;
      }
      case TTypeKind::tkClass:
        WriteObject(GetObjectProp(object, property), path, depth);
        break;
      default:
        break;
    }
  }

  std::string OrdinalText(const TPropInfo& property, std::int32_t ordinal) const {
    const TTypeInfo& type = property.PropType();
    switch (property.Kind()) {
      case TTypeKind::tkInteger:
        // A color property writes its color identifier when one exists, and otherwise eight
        // hexadecimal digits after "$".
        if (!IsColorProperty(property)) return IntToStr(ordinal);
        if (auto ident = ColorToIdent(ordinal)) return *ident;
        return "$" + HexText(BigEndian(static_cast<std::uint32_t>(ordinal)));
      case TTypeKind::tkEnumeration:
        return EnumText(property, type, ordinal);
      case TTypeKind::tkSet:
        return SetText(property, type, static_cast<std::uint32_t>(ordinal));
      default:
        // tkChar and tkWChar: the code point as a one-character string, e.g. 223 as 'ß'.
        return Quoted(TCharacter(static_cast<char32_t>(ordinal)).Text());
    }
  }

  std::string EnumText(const TPropInfo& property, const TTypeInfo& type, int ordinal) const {
    std::string name = type.EnumName(ordinal);
    // An ordinal with no name in its enumeration could not be read back, so it is rejected.
    if (name.empty())
      Fail("Wert " + IntToStr(ordinal) + " von " + property.Name() + " hat keinen Namen");
    return name;
  }

  std::string SetText(const TPropInfo& property, const TTypeInfo& type, std::uint32_t mask) const {
    std::string text;
    // Each set bit names one member, lowest first: mask 10 gives [b, d] for members a, b, c, d.
    for (int member = 0; member < 32; ++member) {
      if ((mask & (std::uint32_t{1} << member)) == 0) continue;
      if (!text.empty()) text += ", ";
      text += EnumText(property, *type.CompType, member);
    }
    return "[" + text + "]";
  }

  void WriteLines(const std::string& head, const std::vector<std::string>& lines) {
    // The first piece goes on the head's line and the rest one level deeper; StringLines always
    // yields at least one line, so front() is valid.
    Line(head + lines.front());
    ++indent_;
    for (std::size_t i = 1; i < lines.size(); ++i)
      Line(lines[i]);
    --indent_;
  }

  void WriteObject(TObject* value, const std::string& path, int depth) {
    // An empty object property produces no line.
    if (value == nullptr) return;
    if (auto* component = dynamic_cast<TComponent*>(value)) {
      Line(path + " = " + ReferenceName(*component, path));
    } else if (auto* strings = dynamic_cast<TStrings*>(value)) {
      // Empty string lists and empty collections produce no line.
      if (strings->Count() > 0) WriteStrings(path + ".Strings", *strings);
    } else if (auto* collection = dynamic_cast<TCollection*>(value)) {
      if (collection->Count() > 0) WriteCollection(path, *collection, depth + 1);
    } else {
      // Any other object is written as its own properties under the dotted path, one level deeper,
      // e.g. Font.Name = 'Arial'.
      CheckDepth(depth + 1);
      WriteProperties(*value, path + ".", depth + 1);
    }
  }

  std::string ReferenceName(const TComponent& component, const std::string& path) const {
    if (component.Name().empty()) Fail(path + " verweist auf eine Komponente ohne Namen");
    // Only components written in this description may be referenced, so each reference can be
    // resolved when read back.
    if (!stored_.contains(&component)) {
      Fail(path + " verweist auf " + component.Name() + ", das nicht gespeichert wird");
    }
    return component.Name();
  }

  // A text as StringLines writes it; text that is not UTF-8 could not be read back.
  static std::vector<std::string> TextLines(const std::string& path, std::string_view text) {
    if (!IsValidUtf8(text)) Fail(path + " ist kein UTF-8-Text");
    return StringLines(text);
  }

  void WriteStrings(const std::string& path, const TStrings& strings) {
    Line(path + " = (");
    ++indent_;
    for (int i = 0; i < strings.Count(); ++i)
      WriteLines("", TextLines(path, strings.Strings(i)));
    // The list has at least one line here, so the ")" goes at the end of its last string line.
    CloseLine(')');
    --indent_;
  }

  void WriteCollection(const std::string& path, const TCollection& collection, int depth) {
    CheckDepth(depth);
    Line(path + " = <");
    ++indent_;
    for (int i = 0; i < collection.Count(); ++i) {
      Line("item");
      ++indent_;
      // Item properties are written at the collection's depth, so a collection inside an item
      // counts one level further.
      WriteProperties(*collection.Items(i), "", depth);
      --indent_;
      Line("end");
    }
    CloseLine('>');
    --indent_;
  }

  void WriteBinary(const std::string& path, std::string_view bytes) {
    // The hexadecimal lines of a large block are indented one level below the property line.
    Line(path + " = " +
         BinaryValueText(bytes, std::string(static_cast<std::size_t>(indent_ + 1) * 2, ' ')));
  }

  TComponent& root_;
  std::set<const TComponent*> stored_;
  std::string text_;
  int indent_ = 0;
  // The path of the object whose definition hook is running: Icon.Data.
  std::string prefix_;
};

}  // namespace

std::string WriteComponentDescription(TComponent& root) {
  return TFormWriter(root).Write();
}

std::string BinaryValueText(std::string_view bytes, std::string_view indent) {
  // Up to 32 bytes stay on one line; larger blocks put each run of 32 bytes on its own indented
  // line, e.g. 70 bytes make 3 lines.
  if (bytes.size() <= kBytesPerLine) return "{" + HexText(bytes) + "}";
  // A large block is built once in its final place: a form's table may run to megabytes.
  const std::size_t lines = (bytes.size() + kBytesPerLine - 1) / kBytesPerLine;
  std::string text;
  // Two braces, a line break and an indent for each line, and two digits for each byte.
  text.reserve(2 + lines * (1 + indent.size()) + 2 * bytes.size());
  text += '{';
  for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
    text += '\n';
    text += indent;
    text += HexText(bytes.substr(start, kBytesPerLine));
  }
  text += '}';
  return text;
}

}  // namespace qp
