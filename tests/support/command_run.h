// The command line run in-process: the arguments and what stdin holds in,
// the exit status and what was written on stdout and stderr out.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

struct CommandRun {
  int status;
  std::string out, err;
};

// A stream that gathers what is written to it.
class Capture {
 public:
  Capture() : file_(open_memstream(&data_, &size_)) {}
  ~Capture() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::FILE* file() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

inline CommandRun RunStarCompass(const std::vector<std::string>& arguments,
                                 const std::string& input = "", bool utf8 = true) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  Capture out, err;
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  const int status = RunCommandLine(views, {in, out.file(), err.file(), utf8});
  std::fclose(in);
  return {status, out.Text(), err.Text()};
}
