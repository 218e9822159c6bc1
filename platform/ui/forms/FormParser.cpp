/*
 * Turns a form description's tokens into a TFormObject tree by recursive descent. TFormParser
 * keeps one token of lookahead in token_, taken from TFormLexer. Each Parse method consumes
 * exactly the tokens of its construct and leaves token_ on the first token after it. end_ trails
 * behind as the offset after the last consumed token, which is how headers and values record where
 * their text ends. Objects, collection values and their items share one depth count checked
 * against kMaxFormNesting. Errors go through the lexer, so they carry the description, line and
 * column.
 */
#include "platform/ui/forms/FormParser.h"

#include "platform/system/Strings.h"
#include "platform/ui/forms/FormLexer.h"

namespace qp {
namespace {

// Keywords match without regard to case, so OBJECT and End are accepted as well.
bool IsKeyword(const TFormToken& token, std::string_view word) {
  return token.Kind == TFormTokenKind::Identifier && SameText(token.Text, word);
}

// Text[0] is read only after the kind is known to be Symbol, whose Text holds its one character.
bool IsSymbol(const TFormToken& token, char symbol) {
  return token.Kind == TFormTokenKind::Symbol && token.Text[0] == symbol;
}

class TFormParser {
 public:
  // Loads the first token so that token_ is valid before any Parse method looks at it.
  TFormParser(std::string_view text, const std::string& description) : lexer_(text, description) {
    Advance();
  }

  TFormObject ParseDescription() {
    // The root object counts as depth 1; each nested object and each collection value adds one.
    TFormObject root = ParseObject(1);
    if (token_.Kind != TFormTokenKind::End) Fail("Text nach dem Ende der Beschreibung");
    return root;
  }

  // Reads "object Name: TClass" or "object TClass": the first identifier is the class unless a
  // colon follows, in which case it was the name and the class comes after.
  TFormObject ParseHeader() {
    TFormObject object;
    object.Position = token_.Position;
    if (!IsKeyword(token_, "object")) Fail("object erwartet");
    Advance();
    // ClassPosition is set here and again after the colon, so it points at the class name in
    // either form.
    object.ClassPosition = token_.Position;
    std::string first = ExpectIdentifier();
    if (IsSymbol(token_, ':')) {
      Advance();
      object.Name = std::move(first);
      object.ClassPosition = token_.Position;
      object.ClassName = ExpectIdentifier();
    } else {
      object.ClassName = std::move(first);
    }
    // Advance has run after the class identifier, so end_ is the offset just after it.
    object.HeaderEnd = end_;
    return object;
  }

 private:
  // end_ must be taken from the old token before it is replaced; after the call it marks where the
  // consumed token ended.
  void Advance() {
    end_ = token_.End;
    token_ = lexer_.Next();
  }

  // At the end of the text the given message is replaced, so a truncated description reports its
  // unexpected end rather than what was expected.
  [[noreturn]] void Fail(const std::string& text) const {
    lexer_.Fail(token_.Position,
                token_.Kind == TFormTokenKind::End ? "Unerwartetes Ende der Beschreibung" : text);
  }

  std::string ExpectIdentifier() {
    if (token_.Kind != TFormTokenKind::Identifier) Fail("Bezeichner erwartet");
    std::string name = std::move(token_.Text);
    Advance();
    return name;
  }

  void ExpectSymbol(char symbol) {
    if (!IsSymbol(token_, symbol)) Fail("'" + std::string(1, symbol) + "' erwartet");
    Advance();
  }

  void ExpectKeyword(std::string_view word) {
    if (!IsKeyword(token_, word)) Fail(std::string(word) + " erwartet");
    Advance();
  }

  TFormObject ParseObject(int depth) {
    if (depth > kMaxFormNesting) Fail("Verschachtelung zu tief");
    TFormObject object = ParseHeader();
    // Everything up to the first nested object or "end" is read as a property; a property after a
    // nested object is rejected by ExpectKeyword("end").
    while (!IsKeyword(token_, "object") && !IsKeyword(token_, "end")) {
      object.Properties.push_back(ParseProperty(depth));
    }
    while (IsKeyword(token_, "object"))
      object.Children.push_back(ParseObject(depth + 1));
    ExpectKeyword("end");
    return object;
  }

  TFormProperty ParseProperty(int depth) {
    TFormProperty property;
    property.Position = token_.Position;
    property.Path.push_back(ExpectIdentifier());
    while (IsSymbol(token_, '.')) {
      Advance();
      property.Path.push_back(ExpectIdentifier());
    }
    ExpectSymbol('=');
    property.Value = ParseValue(depth);
    return property;
  }

  TFormValue ParseValue(int depth) {
    TFormValue value;
    value.Position = token_.Position;
    switch (token_.Kind) {
      case TFormTokenKind::Integer:
        value.Kind = TFormValueKind::Integer;
        value.Integer = token_.Integer;
        Advance();
        break;
      case TFormTokenKind::Float:
        value.Kind = TFormValueKind::Float;
        value.Float = token_.Float;
        Advance();
        break;
      case TFormTokenKind::String:
        value.Kind = TFormValueKind::String;
        value.Text = ParseString();
        break;
      case TFormTokenKind::Identifier:
      case TFormTokenKind::Binary:
        value.Kind = token_.Kind == TFormTokenKind::Identifier ? TFormValueKind::Identifier
                                                               : TFormValueKind::Binary;
        value.Text = std::move(token_.Text);
        Advance();
        break;
      // An End token also goes to ParseBracketed, which fails there, and Fail turns that into the
      // unexpected-end message.
      case TFormTokenKind::Symbol:
      case TFormTokenKind::End:
        ParseBracketed(value, depth);
        break;
    }
    // Set after the whole value is consumed, so it covers joined strings and closing brackets.
    value.End = end_;
    return value;
  }

  void ParseBracketed(TFormValue& value, int depth) {
    if (IsSymbol(token_, '[')) {
      value.Kind = TFormValueKind::Set;
      ParseSet(value);
    } else if (IsSymbol(token_, '(')) {
      value.Kind = TFormValueKind::List;
      ParseList(value);
    } else if (IsSymbol(token_, '<')) {
      value.Kind = TFormValueKind::Collection;
      // A collection is one level deeper than the property that holds it; its items' properties
      // are read at that depth, so a collection inside an item counts one further.
      ParseItems(value, depth + 1);
    } else {
      Fail("Wert erwartet");
    }
  }

  // Strings joined with "+", which may stand on the next line.
  std::string ParseString() {
    // The first piece is moved out; each "+" must be followed by another string token, so 'a' +
    // 'b' gives "ab" and 'a' + 1 fails.
    std::string text = std::move(token_.Text);
    Advance();
    while (IsSymbol(token_, '+')) {
      Advance();
      if (token_.Kind != TFormTokenKind::String) Fail("Zeichenkette erwartet");
      text += token_.Text;
      Advance();
    }
    return text;
  }

  void ParseSet(TFormValue& value) {
    Advance();
    // "[]" is an empty set; members are identifiers separated by commas, and every comma must be
    // followed by another member.
    if (!IsSymbol(token_, ']')) {
      value.Elements.push_back(ExpectIdentifier());
      while (IsSymbol(token_, ',')) {
        Advance();
        value.Elements.push_back(ExpectIdentifier());
      }
    }
    ExpectSymbol(']');
  }

  void ParseList(TFormValue& value) {
    Advance();
    // Strings follow each other without separators, each possibly joined with "+"; "()" is an
    // empty list.
    while (!IsSymbol(token_, ')')) {
      if (token_.Kind != TFormTokenKind::String) Fail("Zeichenkette erwartet");
      value.Elements.push_back(ParseString());
    }
    Advance();
  }

  void ParseItems(TFormValue& value, int depth) {
    if (depth > kMaxFormNesting) Fail("Verschachtelung zu tief");
    Advance();
    while (!IsSymbol(token_, '>')) {
      TFormItem item;
      item.Position = token_.Position;
      ExpectKeyword("item");
      // Each item runs from "item" to its own "end"; the ">" after the last item closes the
      // collection.
      while (!IsKeyword(token_, "end"))
        item.Properties.push_back(ParseProperty(depth));
      Advance();
      value.Items.push_back(std::move(item));
    }
    Advance();
  }

  TFormLexer lexer_;
  TFormToken token_;
  // The offset after the last token taken.
  std::size_t end_ = 0;
};

}  // namespace

TFormObject ParseFormDescription(std::string_view text, const std::string& description) {
  return TFormParser(text, description).ParseDescription();
}

std::string ParseRootClassName(std::string_view text) {
  try {
    // Only the header is parsed, so the rest of the text is not examined; any parse error,
    // including one for empty text or bytes that are not UTF-8, gives an empty class name.
    return TFormParser(text, {}).ParseHeader().ClassName;
  } catch (const EFormError&) {
    return {};
  }
}

}  // namespace qp
