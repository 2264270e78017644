// The system's texts for error codes. This system has no message table of
// Windows codes: the codes a caller most often meets have texts of our own
// here, and the rest of the C library's errno values take strerror_r's.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/internal.h"

namespace zt::platform {
namespace {

using detail::fail;

struct Message {
  uint32_t code;
  const zt_wchar *text;
};

// Sorted by code. Each text ends in CR LF, as the system's texts do.
constexpr Message kMessages[] = {
    {0, u"The operation succeeded.\r\n"},
    {1, u"The function asked for is not supported here.\r\n"},
    {2, u"No file with the given name was found.\r\n"},
    {3, u"No folder was found along the given path.\r\n"},
    {4, u"No more files can be opened now.\r\n"},
    {5, u"Access was refused.\r\n"},
    {6, u"The handle given is not valid.\r\n"},
    {8, u"There is not enough memory to carry out this command.\r\n"},
    {13, u"The data given are not valid.\r\n"},
    {14, u"There is not enough memory to finish this operation.\r\n"},
    {15, u"No drive with the given name was found.\r\n"},
    {18, u"No more files are left.\r\n"},
    {19, u"The medium is write-protected.\r\n"},
    {21, u"The device is not ready.\r\n"},
    {32, u"The file is in use by another process.\r\n"},
    {33, u"Another process has locked a part of the file.\r\n"},
    {38, u"The end of the file has been reached.\r\n"},
    {39, u"The disk is full.\r\n"},
    {50, u"The request is not supported.\r\n"},
    {53, u"The network path was not found.\r\n"},
    {80, u"The file already exists.\r\n"},
    {87, u"A parameter is not valid.\r\n"},
    {109, u"The other end of the pipe has been closed.\r\n"},
    {110, u"The file or device could not be opened.\r\n"},
    {112, u"There is not enough room on the disk.\r\n"},
    {122, u"The buffer given is too small for the data.\r\n"},
    {123, u"The file name, folder name or volume label is badly formed.\r\n"},
    {126, u"The module asked for was not found.\r\n"},
    {127, u"The procedure asked for was not found.\r\n"},
    {145, u"The folder is not empty.\r\n"},
    {183, u"The file cannot be created: one with that name already exists.\r\n"},
    {206, u"The file name or extension is too long.\r\n"},
    {232, u"The pipe is being closed.\r\n"},
    {258, u"The wait ran out of time.\r\n"},
    {267, u"The folder name is not valid.\r\n"},
    {317, u"The system has no text for this message number.\r\n"},
    {995, u"The operation was cancelled because its thread ended or the application asked so.\r\n"},
    {1004, u"The flags given are not valid.\r\n"},
    {1113, u"A character has no counterpart in the target code page.\r\n"},
    {1455, u"The paging file is too small to finish this operation.\r\n"},
    {1460, u"The operation ran out of time.\r\n"},
    {1815, u"No resource in the language asked for was found.\r\n"},
};

static_assert(std::is_sorted(std::begin(kMessages), std::end(kMessages),
                             [](const Message &a, const Message &b) { return a.code < b.code; }));

// strerror_r comes in two forms: the GNU one returns the text, the POSIX one
// writes it into the buffer and returns 0.
[[maybe_unused]] const char *error_text(const char *text, const char *) { return text; }
// GCOVR_EXCL_START: the POSIX form, which glibc's headers do not declare
[[maybe_unused]] const char *error_text(int result, const char *buffer) {
  return result == 0 ? buffer : nullptr;
}
// GCOVR_EXCL_STOP

// The text of `code`, or false when the system has none.
bool message_text(uint32_t code, std::u16string &out) {
  const Message *m = std::lower_bound(std::begin(kMessages), std::end(kMessages), code,
                                      [](const Message &e, uint32_t c) { return e.code < c; });
  if (m != std::end(kMessages) && m->code == code) {
    out = m->text;
    return true;
  }
  // Only the errno values the C library names: for the others its text is
  // a made-up "Unknown error N".
  if (code > INT_MAX || !strerrorname_np(static_cast<int>(code))) return false;
  char buffer[256];
  const char *text = error_text(strerror_r(static_cast<int>(code), buffer, sizeof buffer), buffer);
  if (!text) return false;
  // In the language of LC_MESSAGES, in UTF-8 (plain ASCII in the C locale).
  const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (n <= 0) return false;
  out.assign(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
  out.pop_back();  // the terminator
  out += u"\r\n";
  return true;
}

}  // namespace

uint32_t FormatMessageW(uint32_t flags, const void *, uint32_t message_id, uint32_t language_id,
                        zt_wchar *buffer, uint32_t size, va_list *) {
  const uint32_t known =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & ~known) || !buffer)
    return fail(ERROR_INVALID_PARAMETER);
  if (language_id != 0 && language_id != LANG_USER_DEFAULT)
    return fail(ERROR_RESOURCE_LANG_NOT_FOUND);
  std::u16string text;
  if (!message_text(message_id, text)) return fail(ERROR_MR_MID_NOT_FOUND);
  const size_t units = text.size() + 1;
  zt_wchar *target = buffer;
  if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
    target = static_cast<zt_wchar *>(std::malloc(std::max<size_t>(units, size) * sizeof(zt_wchar)));
    if (!target) return fail(ERROR_NOT_ENOUGH_MEMORY);
    *reinterpret_cast<zt_wchar **>(buffer) = target;
  } else if (units > size) {
    return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::copy_n(text.c_str(), units, target);
  return static_cast<uint32_t>(text.size());
}

void *LocalFree(void *memory) {
  std::free(memory);
  return nullptr;
}

}  // namespace zt::platform
