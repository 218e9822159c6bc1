#pragma once

#include <functional>
#include <string>

namespace qp {

// A value refers to a program text by its key between two ampersands ("&Title&"). Only the first
// ampersand of the value opens a reference, its partner is looked for among the 255 characters
// from the second after it on, and a key with a blank ends the expansion.
constexpr char kReferenceMark = '&';

// What one expansion may spend: it ends, leaving the rest of the text as it stands, after this
// many references or once its text would grow past this length, so that texts that refer to each
// other many times over cannot make it run or grow without end.
constexpr int kMaxReferences = 1024;
constexpr std::size_t kMaxExpandedLength = 65536;

// text with each reference replaced by what lookup answers for its key, one after the other from
// the front; each reference spends one of budget.
std::string ExpandReferences(std::string text, int& budget,
                             const std::function<std::string(const std::string&)>& lookup);

}  // namespace qp
