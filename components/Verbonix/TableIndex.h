#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "components/Verbonix/LanguageTable.h"

namespace qp {

// Answers the table's searches for languages, program texts and a language's entries without
// walking the table: what a walk in table order would find. It rebuilds itself when the table's
// version changed (TLanguageTable::Changed marks an entry's names or number changed in place),
// and checks each candidate's kind when asked, so that an entry that turned unresolved in place
// is judged as it is now.
class TTableIndex {
 public:
  // The first language entry named name, and its position; nullptr when there is none.
  const TLanguageEntry* FindLanguage(const TLanguageTable& table, std::string_view name,
                                     int* position = nullptr) const;
  // The first property entry from position 1 on whose property name is "#" followed by key and
  // whose language is language; nullptr when there is none.
  const TLanguageEntry* FindText(const TLanguageTable& table, std::int32_t language,
                                 std::string_view key) const;
  // Whether object is one of the table's language entries now, found without reading it.
  bool IsLanguageEntry(const TLanguageTable& table, const void* object) const;
  // The language entries, in table order.
  std::vector<TLanguageEntry*> Languages(const TLanguageTable& table) const;
  // The positions of the entries of a language, in table order; the caller checks each entry.
  const std::vector<int>& PositionsOfLanguage(const TLanguageTable& table,
                                              std::int32_t language) const;
  // The property entries, bound or unresolved, whose component name is name (letter case
  // counts), in table order; the caller checks each entry. Made only when asked, apart from the
  // rest.
  const std::vector<TLanguageEntry*>& EntriesOfComponent(const TLanguageTable& table,
                                                         const std::string& name) const;

 private:
  struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  struct Located {
    TLanguageEntry* Entry;
    int Position;
  };
  // A program text with its language at hand, so that the search reads only the entry it finds.
  struct TText {
    std::int32_t LanguageNo;
    const TLanguageEntry* Entry;
  };
  // The texts of one key in table order: the first few beside the key, where a search finds them
  // without another look into memory.
  class TTexts {
   public:
    void Add(const TText& text);
    const TLanguageEntry* Find(std::int32_t language) const;

   private:
    static constexpr std::size_t kNear = 3;
    std::array<TText, kNear> near_{};
    std::size_t count_ = 0;
    std::vector<TText> far_;
  };

  void Update(const TLanguageTable& table) const;

  mutable std::uint64_t version_ = ~std::uint64_t{0};
  mutable std::vector<Located> languages_;
  // Keyed by the text's key, without its "#"; each list in table order.
  mutable std::unordered_map<std::string, TTexts, TextKeyHash, std::equal_to<>> texts_;
  mutable std::unordered_map<std::int32_t, std::vector<int>> byLanguage_;
  mutable std::uint64_t componentsVersion_ = ~std::uint64_t{0};
  mutable std::unordered_map<std::string, std::vector<TLanguageEntry*>> byComponent_;
};

}  // namespace qp
