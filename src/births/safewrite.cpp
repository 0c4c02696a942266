// Reading the births file, and saving it so that nothing is ever lost: a
// lock beside the file, the file read afresh under it, a temporary file in
// the same folder written, flushed to the disk and renamed over the old one,
// and the folder flushed so that the rename itself survives a power cut.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "births/births.h"

namespace {

SaveStepHook saveStepHook;

// The hook's errno for a step, or 0 to go on.
int AtStep(SaveStep step) { return saveStepHook ? saveStepHook(step) : 0; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// What an errno means for a save, in words a user can act on.
std::string SaveProblem(int error, const std::string& path) {
  const std::string folder = FolderOf(path);
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full: " + path + " was not changed";
    case EROFS: return folder + " is read-only: " + path + " was not changed";
    case EACCES:
    case EPERM: return "no permission to write in " + folder + ": " + path + " was not changed";
    default:
      return "cannot save " + path + ": " + std::strerror(error) + "; the file was not changed";
  }
}

BirthsStatus Failed(std::string message) { return {false, std::move(message)}; }

// Creates the folders of `folder` that are missing (0700, the user's alone).
int MakeFolders(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  if (const std::string parent = FolderOf(folder); parent != folder) {
    if (const int error = MakeFolders(parent)) return error;
  }
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// The whole of an open file.
int ReadAll(int fd, std::string& text) {
  text.clear();
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

// Whether the file at `path` is one a save may replace: a regular file of
// this user. An empty string if so (or if there is none), else why not.
std::string NotOurs(const std::string& path, mode_t& mode) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {};
  if (S_ISLNK(info.st_mode)) return path + " is a symbolic link; it was not replaced";
  if (!S_ISREG(info.st_mode)) return path + " is not a regular file; it was not replaced";
  if (info.st_uid != geteuid()) return path + " belongs to another user; it was not replaced";
  mode = info.st_mode & 0666;  // a births file is never executable
  return {};
}

// Temporary files a save killed on its way left behind: under the lock no
// other save is writing, so every one of them is stale.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string prefix = "." + BaseOf(path) + ".new.";
  DIR* dir = opendir(FolderOf(path).c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) {
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  FileDescriptor() = default;
  explicit FileDescriptor(int d) : fd(d) {}
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
};

// Writes `text` to a new file beside `path` and renames it over `path`.
// Returns 0 or the errno of the step that failed (the temporary file gone).
int ReplaceFile(const std::string& path, std::string_view text, mode_t mode) {
  std::string temporary = FolderOf(path) + "/." + BaseOf(path) + ".new.XXXXXX";
  int error = 0;
  {
    FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0) return errno;
    error = AtStep(SaveStep::tempCreated);
    if (error == 0 && fchmod(file.fd, mode) != 0) error = errno;
    const std::size_t half = text.size() / 2;
    if (error == 0) error = WriteAll(file.fd, text.substr(0, half));
    if (error == 0) error = AtStep(SaveStep::halfWritten);
    if (error == 0) error = WriteAll(file.fd, text.substr(half));
    if (error == 0) error = AtStep(SaveStep::written);
    if (error == 0 && fsync(file.fd) != 0) error = errno;
    if (error == 0) error = AtStep(SaveStep::synced);
    if (error == 0 && close(std::exchange(file.fd, -1)) != 0) error = errno;
  }
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  if (const int stepError = AtStep(SaveStep::renamed)) return stepError;
  // The rename reaches the disk with the folder.
  FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd >= 0) fsync(folder.fd);
  return 0;
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook) { saveStepHook = std::move(hook); }

BirthsStatus ReadBirths(const std::string& path, BirthsBook& book) {
  book = {};
  if (path.empty())
    return Failed("no folder for the births: neither XDG_DATA_HOME nor HOME is set");
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.fd < 0) {
    if (errno == ENOENT) return {};
    return Failed("cannot read " + path + ": " + std::strerror(errno));
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    return Failed(path + " is not a regular file; no births read from it");
  }
  std::string text;
  if (const int error = ReadAll(file.fd, text)) {
    return Failed("cannot read " + path + ": " + std::strerror(error));
  }
  book = ParseBirths(text);
  return {};
}

BirthsStatus UpdateBirths(const std::string& path, const BirthsChange& change, BirthsBook& book) {
  if (path.empty())
    return Failed("no folder for the births: neither XDG_DATA_HOME nor HOME is set");
  if (const int error = MakeFolders(FolderOf(path))) return Failed(SaveProblem(error, path));
  // The lock is a file of its own: the births file is replaced at every
  // save, and a lock on a replaced file locks nothing.
  const std::string lockPath = FolderOf(path) + "/." + BaseOf(path) + ".lock";
  FileDescriptor lock(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (lock.fd < 0) return Failed(SaveProblem(errno, path));
  while (flock(lock.fd, LOCK_EX) != 0) {
    if (errno != EINTR) return Failed(SaveProblem(errno, path));
  }
  if (const int error = AtStep(SaveStep::locked)) return Failed(SaveProblem(error, path));
  mode_t mode = 0600;
  if (std::string why = NotOurs(path, mode); !why.empty()) return Failed(std::move(why));
  if (BirthsStatus read = ReadBirths(path, book); !read.ok) return read;
  if (const int error = AtStep(SaveStep::read)) return Failed(SaveProblem(error, path));
  if (!change(book)) return {};
  RemoveStaleTemporaries(path);
  if (const int error = ReplaceFile(path, FormatBirths(book), mode)) {
    return Failed(SaveProblem(error, path));
  }
  if (const int error = AtStep(SaveStep::done)) return Failed(SaveProblem(error, path));
  return {};
}
