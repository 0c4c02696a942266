// A test that runs the program's own code from the folder of the built
// screen library, as a user starts it there, and leaves that folder after.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "console/console.h"

class InLibraryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(SC_LIBRARY_FILE).parent_path());
  }
  void TearDown() override {
    SetConsoleBackend(nullptr);
    std::filesystem::current_path(previous);
  }
  std::filesystem::path previous;
};
