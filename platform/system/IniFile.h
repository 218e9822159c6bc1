#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/system/IniText.h"

namespace qp {

class TStrings;

// An INI file read and written through the profile functions (Profile.h), which open the file
// for every single call: a missing file reads as empty and is created by the first write. Reads
// give whole values and every name, however long they are and however many there are.
class TIniFile : public TObject {
 public:
  using TKeyValue = TIniKeyValue;

  static const TClass& ClassInfo();
  const TClass& ClassType() const override { return ClassInfo(); }

  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }

  // The default when the section or key is missing.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Section, key and file name are cut to 255 characters. True when the file was written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Many keys of one section, in order, as WriteString one after the other writes them; true when
  // every one was written.
  bool WriteStrings(const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& values);
  // Clears keys and fills it with the key names of section. Empty names are left out.
  void ReadSection(const std::string& section, TStrings& keys) const;
  // Clears sections and fills it with the section names.
  void ReadSections(TStrings& sections) const;
  // The keys that ReadSection lists, in their order, each with the value that ReadString reads
  // for it with an empty default, all in one read of the file. Of keys that differ in letter
  // case only, each has the first one's value, as a lookup by name finds it.
  std::vector<TKeyValue> ReadSectionValues(const std::string& section) const;

 private:
  std::string fileName_;
};

}  // namespace qp
