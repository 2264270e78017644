// Runs many command lines of one Windows program in one Wine start, for
// scripts/differential: each line of CALLS (UTF-8 fields separated by tabs,
// with \\ \t \n \r \z (Ctrl-Z) as escapes: the bytes of standard input,
// then the arguments) runs PROGRAM with those arguments and that input, and
// OUT receives for each, in order, a line "status<TAB>stdout bytes<TAB>stderr
// bytes" followed by the two outputs as they were written. The status is the
// exit code, "timeout" for a call that ran a minute, "!" for one that could
// not be started.
//
//   differential-runner.exe PROGRAM CALLS OUT
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::wstring wide(const std::string &utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::vector<std::string> split_arguments(const std::string &line) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      args.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char e = line[++i];
      args.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e == 'z' ? '\x1A' : e;
    } else {
      args.back() += c;
    }
  }
  return args;
}

// One argument as the runtime's command-line parser reads it back: quoted,
// with the backslashes before a quote (or the closing quote) doubled.
void append_quoted(std::wstring &line, const std::wstring &arg) {
  line += L'"';
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

// Gives `file` the bytes `data` alone, read from its start.
void put_contents(HANDLE file, const std::string &data) {
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
  DWORD written = 0;
  if (!data.empty())
    WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
}

HANDLE scratch_file(const wchar_t *name) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
}

std::string take_contents(HANDLE file) {
  const DWORD size = GetFileSize(file, nullptr);
  std::string data(size, '\0');
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  DWORD read = 0;
  if (size > 0) ReadFile(file, data.data(), size, &read, nullptr);
  data.resize(read);
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
  return data;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: differential-runner PROGRAM CALLS OUT\n");
    return 2;
  }
  const std::wstring program = wide(argv[1]);
  std::ifstream calls(argv[2], std::ios::binary);
  std::ofstream out(argv[3], std::ios::binary);
  const std::wstring base = std::wstring(wide(argv[3])) + L".";
  HANDLE out_file = scratch_file((base + L"stdout").c_str());
  HANDLE err_file = scratch_file((base + L"stderr").c_str());
  HANDLE in_file = scratch_file((base + L"stdin").c_str());
  if (!calls || !out || out_file == INVALID_HANDLE_VALUE || err_file == INVALID_HANDLE_VALUE ||
      in_file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the files\n");
    return 1;
  }
  for (std::string line; std::getline(calls, line);) {
    std::wstring command;
    append_quoted(command, program);
    const std::vector<std::string> fields = split_arguments(line);
    put_contents(in_file, fields[0]);
    for (size_t i = 1; i < fields.size(); ++i) {
      command += L' ';
      append_quoted(command, wide(fields[i]));
    }
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = in_file;
    start.hStdOutput = out_file;
    start.hStdError = err_file;
    PROCESS_INFORMATION process{};
    // A start that fails (Wine under load now and then refuses one) is tried
    // again; one that never succeeds is marked "!" for the script.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
      if (attempt > 0) Sleep(200 * attempt);
      started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               nullptr, &start, &process);
    }
    std::string status = "!";
    if (started) {
      if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        status = std::to_string(code);
      } else {
        TerminateProcess(process.hProcess, 255);
        WaitForSingleObject(process.hProcess, INFINITE);
        status = "timeout";
      }
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    const std::string o = take_contents(out_file), e = take_contents(err_file);
    out << status << '\t' << o.size() << '\t' << e.size() << '\n' << o << e;
  }
  return 0;
}
