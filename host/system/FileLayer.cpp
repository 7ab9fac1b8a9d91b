/*
 * Reads files whole and replaces them by way of a temporary file, so that a reader of the path
 * finds the old content or the new, not a part. replace() writes and syncs the temporary, keeps
 * the old file as a backup if asked, renames, then syncs the folder. Failed writes, renames and
 * deletions throw FileError, while a failed read gives nullopt. The hook, the disk-full switch and
 * the replace counters share one mutex.
 */
#include "host/system/FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace host::system {

namespace {

struct State {
  std::mutex mutex;
  std::function<void(FileLayer::Step)> hook;
  bool diskFull = false;
  std::map<std::string, std::uint64_t> replaces;
};

State& state() {
  static State s;
  return s;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int code) {
  std::string message = what + " " + path + ": " + std::strerror(code);
  if (code == ENOSPC) message = "disk full: " + message;
  throw FileError(message, code);
}

// Runs a copy of the hook with the mutex free, so the hook may call setDiskFull() or
// setFaultHook(), which take it.
void runHook(FileLayer::Step step) {
  std::function<void(FileLayer::Step)> hook;
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    hook = state().hook;
  }
  if (hook) hook(step);
}

// Closes fd before it throws, so the caller must not close it again. One write may take less than
// asked: if the first stores 4096 of 10000 bytes, the next starts there with 5904 left.
void writeAll(int fd, const std::string& data, const std::string& path) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept now because close() may overwrite errno.
      const int code = errno;
      ::close(fd);
      fail("Can't write", path, code);
    }
    done += static_cast<std::size_t>(n);
  }
}

void writeSynced(const std::string& path, const std::string& data) {
  // Comes before the open, so a simulated full disk doesn't truncate an existing file.
  if (FileLayer::diskFull()) fail("Can't write", path, ENOSPC);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("Can't open file", path, errno);
  writeAll(fd, data, path);
  // The data must be on disk before replace() renames the file, or a power cut could leave the
  // final name on incomplete content.
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    fail("Can't sync", path, code);
  }
  if (::close(fd) != 0) fail("Can't close", path, errno);
}

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".".
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself last through a power cut. Errors are ignored, as the new file is already
// in place.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// An empty file gives an empty string; nullopt means that it couldn't be opened or read.
std::optional<std::string> FileLayer::read(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

bool FileLayer::exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileLayer::isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void FileLayer::ensureFolder(const std::string& path) {
  if (path.empty() || isFolder(path)) return;
  const std::string parent = folderOf(path);
  if (parent != path && parent != "." && parent != "/") ensureFolder(parent);
  // EEXIST covers another thread or process creating the folder since the check above.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) fail("Can't create folder", path, errno);
}

// temp must be on the same file system as path, since rename() can't cross from one to another.
// With an empty back, or no file at path yet, the backup and its BackupKept step are skipped.
void FileLayer::replace(const std::string& path, const std::string& data, const std::string& temp,
                        const std::string& back) {
  writeSynced(temp, data);
  runHook(Step::TempWritten);
  if (!back.empty() && exists(path)) {
    // The previous reply stays readable as back while path is replaced.
    if (::unlink(back.c_str()) != 0 && errno != ENOENT) fail("Can't delete", back, errno);
    // link() doesn't overwrite, hence the unlink above. It gives the old content a second name,
    // which survives the rename over path. Where linking fails, as on file systems without hard
    // links, the content is copied instead.
    if (::link(path.c_str(), back.c_str()) != 0) {
      const std::optional<std::string> old = read(path);
      if (!old) fail("Can't read", path, errno);
      const std::string backTemp = back + ".tmp";
      writeSynced(backTemp, *old);
      if (::rename(backTemp.c_str(), back.c_str()) != 0) fail("Can't rename", backTemp, errno);
    }
    runHook(Step::BackupKept);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) fail("Can't rename", temp, errno);
  syncFolder(folderOf(path));
  {
    std::lock_guard<std::mutex> lock(state().mutex);
    // Counted after the rename, so a replace that failed before it is left out. The key is the
    // path as passed.
    ++state().replaces[path];
  }
  runHook(Step::Replaced);
}

void FileLayer::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("Can't delete", path, errno);
}

void FileLayer::removeTree(const std::string& path) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) {
    if (errno == ENOENT) return;
    fail("Can't list", path, errno);
  }
  // Names are gathered and the directory closed before anything is deleted, so entries don't
  // vanish under readdir() and nested folders don't each hold a descriptor open.
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    const std::string child = path + "/" + name;
    if (isFolder(child))
      removeTree(child);
    else
      remove(child);
  }
  if (::rmdir(path.c_str()) != 0 && errno != ENOENT) fail("Can't delete folder", path, errno);
}

void FileLayer::setFaultHook(std::function<void(Step)> hook) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().hook = std::move(hook);
}

void FileLayer::setDiskFull(bool full) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().diskFull = full;
}

bool FileLayer::diskFull() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().diskFull;
}

std::uint64_t FileLayer::replaceCount(const std::string& path) {
  std::lock_guard<std::mutex> lock(state().mutex);
  const auto it = state().replaces.find(path);
  return it == state().replaces.end() ? 0 : it->second;
}

}  // namespace host::system
