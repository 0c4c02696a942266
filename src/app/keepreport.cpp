// Alt+W on the report's pages: the report as a web page in a file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/app.h"
#include "picture/picture.h"

namespace {

constexpr int kMostAttempts = 99;
constexpr std::size_t kPromptWidth = 79;  // the prompt line never scrolls the screen

// A whole number of a birth field, 0 when it is none.
int Whole(float value) {
  return std::isfinite(value) && std::fabs(value) < 1e6 ? static_cast<int>(value) : 0;
}

std::string TwoDigits(int value) {
  return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

// Writes all of `text` to a new file; errno tells why not.
bool WriteNewFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int saved = errno;
      ::close(fd);
      ::unlink(path.c_str());
      errno = saved;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0;
}

}  // namespace

std::string ReportFileName(const BirthData& birth, int attempt) {
  std::string name = "starcompass-";
  bool dash = true;  // no two dashes in a row, none at the ends of the name
  for (const char c : birth.name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain) {
      name += c;
      dash = false;
    } else if (!dash) {
      name += '-';
      dash = true;
    }
  }
  if (!dash) name += '-';
  const int year = Whole(birth.year);
  std::string yearText = std::to_string(year < 0 ? -year : year);
  if (yearText.size() < 4) yearText.insert(0, 4 - yearText.size(), '0');
  name += yearText + "-" + TwoDigits(Whole(birth.month)) + "-" + TwoDigits(Whole(birth.day));
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".html";
}

std::string KeepReportFile(const BirthData& birth, const ChartRecord& chart) {
  const std::string page = ReportHtml(birth, chart);
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const std::string name = ReportFileName(birth, attempt);
    if (WriteNewFile(name, page)) {
#ifdef __EMSCRIPTEN__
      // The web page offers a file written here as a download.
      return (" Offered as a download: " + name).substr(0, kPromptWidth);
#else
      std::error_code error;
      const std::string path = (std::filesystem::current_path(error) / name).string();
      std::string line = " The report is in " + path;
      if (error || line.size() > kPromptWidth)
        line = " The report is in " + name + " (this folder)";
      return line.substr(0, kPromptWidth);
#endif
    }
    if (errno != EEXIST) {
      return (" Cannot write " + name + ": " + std::strerror(errno)).substr(0, kPromptWidth);
    }
  }
  return " Cannot write the report: " + std::to_string(kMostAttempts) + " such files already";
}
