#include "apps/m3/ReplayFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>


namespace m3 {

namespace fs = std::filesystem;

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "no regular file";
}

// Where a chain of symbolic links ends; the name itself when it is none.
std::optional<fs::path> resolveLinks(const fs::path& name, std::string& reason) {
  fs::path at = name;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
    std::error_code error;
    const fs::path to = fs::read_symlink(at, error);
    if (error) {
      reason = error.message();
      return std::nullopt;
    }
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  reason = std::strerror(ELOOP);
  return std::nullopt;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// "a/b.txt", 2 -> "a/b-2.txt".
std::string numbered(const std::string& path, int n) {
  const fs::path p = path;
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(n) + p.extension().string())).string();
}

}  // namespace

std::unique_ptr<ReplayFile> ReplayFile::claim(const std::string& path, Taken taken, std::string& error) {
  std::unique_ptr<ReplayFile> file(new ReplayFile);
  for (int n = 1; n <= 1000; ++n) {
    const Claim claim = file->tryClaim(n == 1 ? path : numbered(path, n), taken == Taken::NextName, error);
    if (claim == Claim::Claimed) return file;
    if (claim == Claim::Failed) return nullptr;
  }
  error = "cannot write the replay: no free name like " + path;
  return nullptr;
}

ReplayFile::Claim ReplayFile::tryClaim(const std::string& path, bool freshName, std::string& error) {
  const std::string cannot = "cannot write the replay to " + path + ": ";
  std::string reason;
  const std::optional<fs::path> target = resolveLinks(path, reason);
  if (!target) {
    error = cannot + reason;
    return Claim::Failed;
  }
  struct stat existing {};
  const bool exists = ::lstat(target->c_str(), &existing) == 0;
  if (exists) {
    if (!S_ISREG(existing.st_mode)) {
      error = cannot + "it is " + kindOf(existing.st_mode) + ", not a regular file; replays are written only to " +
              "regular files";
      return Claim::Failed;
    }
    if (freshName) return Claim::Taken;
    // Renaming over it would pass by what its rights say.
    if (::access(target->c_str(), W_OK) != 0) {
      error = cannot + std::strerror(errno);
      return Claim::Failed;
    }
  }

  const fs::path folder = target->parent_path();
  if (!folder.empty()) {
    std::error_code ignored;
    std::vector<fs::path> missing;
    for (fs::path up = folder; !up.empty() && !fs::exists(fs::symlink_status(up, ignored)); up = up.parent_path()) {
      missing.insert(missing.begin(), up);
      if (up == up.parent_path()) break;
    }
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
      error = "cannot create the replay folder " + folder.string() + ": " + made.message();
      return Claim::Failed;
    }
    _madeFolders.insert(_madeFolders.end(), missing.begin(), missing.end());
  }

  const fs::path partial = folder / (target->filename().string() + ".partial");
  // A partial file another m3 renamed or removed between our open and our
  // lock is no longer the one under the name: opened again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    // Not through a link, and without waiting for a reader should a FIFO
    // stand there.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
      error = cannot + (errno == ELOOP ? partial.string() + " is a symbolic link" : std::strerror(errno));
      return Claim::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      error = cannot + partial.string() + " is no regular file";
      return Claim::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int cause = errno;
      ::close(fd);
      if (freshName && cause == EWOULDBLOCK) return Claim::Taken;
      error = cause == EWOULDBLOCK ? "another m3 is writing a replay to " + path +
                                         "; wait for it to end or give another --out"
                                   : cannot + std::strerror(cause);
      return Claim::Failed;
    }
    struct stat named {};
    if (::stat(partial.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
      ::close(fd);
      continue;
    }
    _fd = fd;
    _partial = partial;
    _target = *target;
    _path = path;
    // Left by an m3 that was stopped, or just made.
    if (::ftruncate(fd, 0) != 0) {
      error = cannot + std::strerror(errno);
      release();
      return Claim::Failed;
    }
    // Another m3 may have finished this name meanwhile.
    if (freshName && ::lstat(target->c_str(), &named) == 0) {
      release();
      return Claim::Taken;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (exists) {
      // The replaced file's rights (and, where allowed, its owner) stay.
      ::fchmod(fd, existing.st_mode & 07777);
      if (::geteuid() == 0 && ::fchown(fd, existing.st_uid, existing.st_gid) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    }
    return Claim::Claimed;
  }
  error = cannot + "its partial file " + partial.string() + " keeps changing";
  return Claim::Failed;
}

void ReplayFile::release() {
  if (_fd < 0) return;
  // Removed while still locked, so no other m3 takes it for its own.
  if (!_done) ::unlink(_partial.c_str());
  ::close(_fd);
  _fd = -1;
}

ReplayFile::~ReplayFile() {
  release();
  if (_done) return;
  for (auto folder = _madeFolders.rbegin(); folder != _madeFolders.rend(); ++folder) ::rmdir(folder->c_str());
}

std::optional<std::string> ReplayFile::commit(const std::string& text) {
  const std::string cannot = "cannot write the replay to " + _path + ": ";
  if (_fd < 0 || _done) return cannot + "it is no longer claimed";
  if (!writeAll(_fd, text + "\n") || ::fsync(_fd) != 0) return cannot + std::strerror(errno);
  // The game took a while; what stands under the name may have changed.
  struct stat now {};
  if (::lstat(_target.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
    return cannot + "it is " + kindOf(now.st_mode) + " by now, not a regular file";
  if (::rename(_partial.c_str(), _target.c_str()) != 0) return cannot + std::strerror(errno);
  // The folder is not flushed too: after a crash the name holds the old
  // text or the new one, whole either way, which is what matters here.
  _done = true;
  release();
  return std::nullopt;
}

}  // namespace m3
