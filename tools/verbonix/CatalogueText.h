#pragma once

#include <string>

#include "tools/verbonix/PoCatalogue.h"

namespace qp::verbonix {

// The texts of a catalogue as UTF-8 in normal form C, whatever character set its header declares
// (UTF-8 and ASCII, a Windows code page, ISO-8859-1 or -15): a text that looks the same is then
// stored the same.
class TCatalogueText {
 public:
  // TFileError for a character set that is none of those.
  TCatalogueText(std::string fileName, const TPoCatalogue& header);

  // The text of a line of the catalogue; TFileError naming the line for bytes that are not of
  // the character set.
  std::string operator()(const std::string& text, int line) const;

 private:
  std::string fileName_;
  int codePage_;
};

}  // namespace qp::verbonix
