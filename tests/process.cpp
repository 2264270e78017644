/*
 * Runs commands through the system's shell and collects what they print, with a Windows and a
 * POSIX version of each system-dependent helper. A run quotes its command line, opens a pipe,
 * reads it to the end and then closes it, which waits for the command and gives its exit status. A
 * pipe is closed once, by either closed_ok or close_with_code. run_program sends standard error
 * into the same pipe; run_program_apart sends it to a scratch file read after the command ends.
 * Exported names come from the mapped DLL on Windows and from nm, run through run_program,
 * elsewhere.
 */
#include "process.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zt::test {

namespace {

#if defined(_WIN32)
// cmd.exe reads a double-quoted argument whole; a quote inside is doubled.
std::string quoted(const std::string &arg) {
  // a"b becomes "a""b".
  std::string out = "\"";
  for (char c : arg) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}
// Binary mode keeps line ends as the program wrote them; text mode would turn CR LF into LF.
FILE *open_pipe(const std::string &command) { return _popen(command.c_str(), "rb"); }
bool closed_ok(FILE *pipe) { return _pclose(pipe) == 0; }
// _pclose gives the program's exit code itself.
int close_with_code(FILE *pipe) { return _pclose(pipe); }
int process_id() { return _getpid(); }
#else
std::string quoted(const std::string &arg) {
  // Nothing is special inside single quotes except the closing one, so a quote in the text closes
  // the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
FILE *open_pipe(const std::string &command) { return popen(command.c_str(), "r"); }
int close_with_code(FILE *pipe) {
  // pclose returns a wait status, not an exit code, so it has to be decoded. A failed pclose or an
  // end by a signal gives -1.
  const int status = pclose(pipe);
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
int process_id() { return getpid(); }
bool closed_ok(FILE *pipe) {
  const int status = pclose(pipe);
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// The command line of `program` with `args`, each quoted for the shell.
std::string command_line(const std::string &program, const std::vector<std::string> &args) {
  // Quoted like the arguments, so that a path with spaces stays one word.
  std::string command = quoted(program);
  for (const std::string &arg : args) {
    command += ' ';
    command += quoted(arg);
  }
  return command;
}

// What the command prints on its standard output, until it ends.
std::string gather(FILE *pipe) {
  std::string out;
  // Only the block size: longer output takes several reads, and zero bytes are kept because the
  // length is passed to append.
  std::array<char, 256> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  return out;
}

}  // namespace

Outcome run_program(const std::string &program, const std::vector<std::string> &args) {
  // Added after quoting, since the shell must read it as a redirection and not as an argument.
  std::string command = command_line(program, args) + " 2>&1";
#if defined(_WIN32)
  // cmd.exe /c drops the first and last quote of a line that starts with one.
  command.insert(command.begin(), '"');
  command.push_back('"');
#endif
  Outcome r{"", false};
  FILE *pipe = open_pipe(command);
  // This covers a pipe that could not be opened. A program that does not exist usually gets past
  // it, because the shell does start, and shows up as a nonzero exit code.
  if (!pipe) return r;
  // Read before closing: a command that fills the pipe would otherwise wait for a reader.
  r.out = gather(pipe);
  r.ok = closed_ok(pipe);
  return r;
}

std::string scratch_file(const std::string &name) {
  return (std::filesystem::temp_directory_path() / (name + "_" + std::to_string(process_id())))
      .string();
}

Streams run_program_apart(const std::string &program, const std::vector<std::string> &args,
                          const std::string &stdout_to, const std::string &stdin_from) {
  // Numbers the runs of this process, while scratch_file adds the process id: run 1 of process
  // 4321 uses zt_stderr_1_4321.
  static int runs = 0;
  const std::string err_file = scratch_file("zt_stderr_" + std::to_string(++runs));
  std::string command = command_line(program, args) + " 2>" + quoted(err_file);
  // The pipe then receives nothing and `out` stays empty.
  if (!stdout_to.empty()) command += " >" + quoted(stdout_to);
  if (!stdin_from.empty()) command += " <" + quoted(stdin_from);
#if defined(_WIN32)
  // The same outer pair of quotes as in run_program, put on last so that it encloses the
  // redirections too.
  command.insert(command.begin(), '"');
  command.push_back('"');
#endif
  Streams r{"", "", -1};
  FILE *pipe = open_pipe(command);
  if (!pipe) return r;
  r.out = gather(pipe);
  r.status = close_with_code(pipe);
  // Opened only after the close above, when the command has ended and its error output is
  // complete.
  std::ifstream in(err_file, std::ios::binary);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Windows does not delete a file that is still open here, so the stream is closed first.
  in.close();
  // With an error code, remove does not throw; a file left behind does not spoil the result.
  std::error_code ignored;
  std::filesystem::remove(err_file, ignored);
  return r;
}

#if defined(_WIN32)
bool user_locale_is(const std::string &nombre) {
  wchar_t actual[LOCALE_NAME_MAX_LENGTH] = {};
  if (!GetUserDefaultLocaleName(actual, LOCALE_NAME_MAX_LENGTH)) return false;
  // Two letters are not enough: "fil-PH" also begins with "fi", and the test of the third
  // character rejects it.
  return nombre.size() >= 2 && actual[0] == nombre[0] && actual[1] == nombre[1] &&
         (actual[2] == L'-' || actual[2] == 0);
}
#else
bool user_locale_is(const std::string &) { return true; }
#endif

#if defined(_WIN32)
// The export directory of the DLL, mapped as an image but not run.
std::set<std::string> exported_names(const std::string &library) {
  std::set<std::string> names;
  HMODULE module = LoadLibraryExA(library.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  if (!module) return names;
  // A module handle is the address where the image is mapped, and the offsets in its headers count
  // from there.
  const auto *base = reinterpret_cast<const unsigned char *>(module);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (dir.Size != 0) {
    const auto *exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + dir.VirtualAddress);
    const auto *name_rvas = reinterpret_cast<const DWORD *>(base + exports->AddressOfNames);
    // Walks the table of names, so a function exported by ordinal alone is not listed.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
      names.insert(reinterpret_cast<const char *>(base + name_rvas[i]));
  }
  // The set holds copies of the names, so unmapping the image does not affect them.
  FreeLibrary(module);
  return names;
}
#else
// nm's list of the dynamic symbols the library defines.
std::set<std::string> exported_names(const std::string &library) {
  std::set<std::string> names;
  const Outcome r = run_program("nm", {"-D", "--defined-only", library});
  size_t start = 0;
  while (start < r.out.size()) {
    size_t end = r.out.find('\n', start);
    // The last line may lack a line end; `start` then passes the end of the text and the loop
    // stops.
    if (end == std::string::npos) end = r.out.size();
    const std::string line = r.out.substr(start, end - start);
    start = end + 1;
    // A line such as "0000000000001139 T f" has the name after the last space and the type letter
    // just before it.
    const size_t last_space = line.find_last_of(' ');
    if (last_space == std::string::npos || last_space < 1) continue;
    if (line[last_space - 1] == 'A') continue;  // the version node of the export map
    names.insert(line.substr(last_space + 1));
  }
  return names;
}
#endif

}  // namespace zt::test
