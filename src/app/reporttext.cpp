// The report as text: the pages exactly as the screen shows them, taken at
// each wait for a key, without a terminal and without the closing question.
#include "commandline.h"
#include "console/console.h"
#include "report/report.h"

namespace {

constexpr int kPageRows = 25;

// Answers every wait of the report with a blank, which goes on to the next
// page, and prints the screen as it stands at each wait.
class PagePrinter final : public ConsoleBackend {
 public:
  PagePrinter(bool utf8, Output& out) : utf8_(utf8), out_(out) {}
  std::string NextKey(const ScreenModel& screen) override {
    Print(screen);
    return " ";
  }
  void Pause(const ScreenModel&, double) override {}
  double Now() override { return 0; }
  int DisplayRows() override { return kPageRows; }

  // One page: its rows with trailing blanks cut; a line holding a form feed
  // before every page but the first.
  void Print(const ScreenModel& screen) {
    std::string text;
    if (pages_++ > 0) text += "\f\n";
    for (int row = 1; row <= kPageRows; ++row) {
      std::string line;
      for (int column = 1; column <= kScreenColumns; ++column)
        line += static_cast<char>(screen.At(row, column).ch);
      if (utf8_) {
        line = Cp437ToUtf8(line);
      } else {
        for (char& c : line) c = Cp437ToAscii(static_cast<std::uint8_t>(c));
      }
      text.append(line, 0, line.find_last_not_of(' ') + 1);
      text += '\n';
    }
    out_.Append(text);
  }

 private:
  bool utf8_;
  Output& out_;
  int pages_ = 0;
};

bool IsBlank(const ScreenModel& screen) {
  for (int row = 1; row <= screen.rows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (screen.At(row, column).ch != ' ') return false;
    }
  }
  return true;
}

}  // namespace

void PrintReport(const BirthData& birth, const ChartRecord& chart, bool utf8, Output& out) {
  PagePrinter printer(utf8, out);
  ResetConsole();
  SetConsoleBackend(&printer);
  ReportPages(birth, chart);
  // Every page waits for a key and is cleared after it, but for the notice
  // that stands instead of the table of houses beyond 66 degrees: there the
  // closing question follows on the same screen, and the notice alone is
  // the last page.
  if (!IsBlank(Screen())) printer.Print(Screen());
  SetConsoleBackend(nullptr);
}
