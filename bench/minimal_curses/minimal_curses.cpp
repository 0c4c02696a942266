// The smallest full-screen ncurses program: the locale, the screen, one
// character, a key. The yardstick of the start-up benchmark.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  mvaddstr(0, 0, "*");
  refresh();
  getch();
  endwin();
  return 0;
}
