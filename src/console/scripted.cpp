// The scripted backend: keys from a list, a snapshot of the screen at every
// key read, and a fake clock, so whole runs are deterministic and instant.
#include "console/console.h"

ScriptedBackend::ScriptedBackend(std::vector<std::string> keys, int displayRows)
    : keys_(std::move(keys)), displayRows_(displayRows) {}

std::string ScriptedBackend::NextKey(const ScreenModel& screen) {
  if (keepSnapshots_) snapshots_.push_back(screen);
  if (next_ >= keys_.size()) throw InputEnded();
  return keys_[next_++];
}

void ScriptedBackend::Pause(const ScreenModel& screen, double seconds) {
  ++pauses_;
  if (seconds > 0) clock_ += seconds;
  if (pauseObserver_ != nullptr) pauseObserver_(screen, pauseContext_);
}

void ScriptedBackend::Push(std::string key) { keys_.push_back(std::move(key)); }

void ScriptedBackend::PushText(std::string_view text) {
  for (const char c : text) keys_.emplace_back(1, c);
}
