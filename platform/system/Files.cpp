#include "platform/system/Files.h"

namespace qp {

namespace detail {
bool fileFaultArmed = false;
}  // namespace detail

namespace {

struct TFileFault {
  std::int64_t failingCall = 0;
  int code = FileError::Success;
  std::int64_t calls = 0;
};

TFileFault& Fault() {
  static TFileFault fault;
  return fault;
}

constexpr std::string_view kNameDelimiters = "\\/:";

// The index just past the last delimiter, 0 when there is none.
std::size_t NameStart(std::string_view fileName) {
  const auto delimiter = fileName.find_last_of(kNameDelimiters);
  return delimiter == std::string_view::npos ? 0 : delimiter + 1;
}

}  // namespace

void ArmFileFault(std::int64_t failingCall, int code) {
  Fault() = {failingCall, code, 0};
  detail::fileFaultArmed = true;
}

void DisarmFileFault() {
  detail::fileFaultArmed = false;
}

std::int64_t FileCallsCounted() {
  return Fault().calls;
}

int detail::CountFileCall() {
  TFileFault& fault = Fault();
  return ++fault.calls == fault.failingCall ? fault.code : FileError::Success;
}

std::string ExtractFileExt(std::string_view fileName) {
  const auto name = fileName.substr(NameStart(fileName));
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ExtractFilePath(std::string_view fileName) {
  return std::string(fileName.substr(0, NameStart(fileName)));
}

std::string ExtractFileName(std::string_view fileName) {
  return std::string(fileName.substr(NameStart(fileName)));
}

std::int64_t FileSize(const std::string& name) {
  const THandleResult file = FileOpen(name, TFileAccess::Read, TFileShare::DenyNone);
  if (file.Error != FileError::Success) return -1;
  const TPositionResult end = FileSeek(file.Handle, 0, TSeekOrigin::soEnd);
  FileClose(file.Handle);
  return end.Error == FileError::Success ? end.Position : -1;
}

}  // namespace qp
