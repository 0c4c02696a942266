// A pseudo-terminal of 80x25 for the terminal tests and the benchmarks:
// standard input and output are moved to it while it is open, and a thread
// keeps reading its other end, so the program never blocks on a full buffer.
// `Collect` returns what reached the terminal since the last call, exactly:
// a marker is written after it, and everything before the marker has arrived
// once it has.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

inline constexpr std::string_view kMarker = "\x1b_pty-marker\x1b\\";

class PseudoTerminal {
 public:
  bool Open() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) return false;
    std::fflush(stdout);
    savedIn_ = dup(STDIN_FILENO);
    savedOut_ = dup(STDOUT_FILENO);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(slave);
    stop_ = false;
    reader_ = std::thread([this] { Drain(); });
    return true;
  }

  void Close() {
    std::fflush(stdout);
    dup2(savedIn_, STDIN_FILENO);
    dup2(savedOut_, STDOUT_FILENO);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    reader_.join();
    for (const int fd : {savedIn_, savedOut_, master_}) close(fd);
  }

  // Bytes typed at the keyboard.
  void Type(std::string_view bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
  }

  // Everything sent to the terminal since the last call; "?" (with a line on
  // stderr) when it stops arriving, so that a caller never hangs.
  std::string Collect() {
    std::fflush(stdout);
    if (write(STDOUT_FILENO, kMarker.data(), kMarker.size()) !=
        static_cast<ssize_t>(kMarker.size())) {
      return "?";
    }
    std::unique_lock<std::mutex> lock(mutex_);
    std::size_t at = std::string::npos;
    const bool arrived = arrived_.wait_for(lock, std::chrono::seconds(10), [&] {
      at = received_.find(kMarker);
      return at != std::string::npos;
    });
    if (!arrived) {
      std::cerr << "the terminal's output stopped arriving\n";
      return "?";
    }
    std::string sent = received_.substr(0, at);
    received_.erase(0, at + kMarker.size());
    return sent;
  }

 private:
  void Drain() {
    char buffer[4096];
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
      }
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, 20) <= 0) continue;
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) continue;
      std::lock_guard<std::mutex> lock(mutex_);
      received_.append(buffer, static_cast<std::size_t>(got));
      arrived_.notify_all();
    }
  }

  int master_ = -1, savedIn_ = -1, savedOut_ = -1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string received_;
  bool stop_ = false;
  std::thread reader_;
};
