#include "interop/nec2c_run.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "interop/plain_number.hpp"

extern char** environ;

namespace beamlab {

namespace {

namespace fs = std::filesystem;

constexpr int kErrorLinesShown = 3;

// A directory only this process can use, removed with everything in it when the run ends.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::error_code ignored;
    std::string pattern = (fs::temp_directory_path(ignored) / "beamlab-nec2c-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    else error_ = errno;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const fs::path& Path() const { return path_; }
  int Error() const { return error_; }

 private:
  fs::path path_;
  int error_ = 0;
};

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first (or last) few lines of a text that hold anything, joined by " | ".
std::string SomeLines(const std::string& text, bool fromEnd) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos) lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
  }
  const size_t count = std::min<size_t>(lines.size(), kErrorLinesShown);
  const size_t begin = fromEnd ? lines.size() - count : 0;
  std::string joined;
  for (size_t i = begin; i < begin + count; ++i) joined += (joined.empty() ? "" : " | ") + lines[i];
  return joined;
}

std::string Describe(int error) { return std::strerror(error); }

// Starts the program with stdin from /dev/null and stdout and stderr into files of the
// run's directory, which is also its working directory. Returns the process or -1 (errno).
pid_t Start(const std::string& program, const fs::path& directory, const std::vector<std::string>& arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (directory / "stdout.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (directory / "stderr.txt").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A relative program path is meant from where the user stands, so it is made absolute
  // before the working directory changes.
  std::string path = program;
  if (program.find('/') != std::string::npos) {
    std::error_code ignored;
    path = fs::absolute(program, ignored).string();
  }
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  std::vector<char*> argv;
  argv.push_back(path.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    errno = error;
    return -1;
  }
  return pid;
}

}  // namespace

Nec2cRun RunNec2c(const std::string& program, const std::string& deck) {
  const std::string who = program + ": ";
  TemporaryDirectory directory;
  if (directory.Path().empty()) return {{}, who + "no temporary directory for the run: " + Describe(directory.Error())};
  const fs::path input = directory.Path() / "beamlab.nec";
  const fs::path output = directory.Path() / "beamlab.out";
  {
    std::ofstream deckFile(input, std::ios::binary);
    deckFile << deck;
    if (!deckFile.flush()) return {{}, who + "the deck could not be written to " + input.string()};
  }
  const pid_t pid = Start(program, directory.Path(), {"-i", input.string(), "-o", output.string()});
  if (pid < 0) {
    const int error = errno;
    const std::string hint = error == ENOENT ? " (install the nec2c package, or give --nec2c PROGRAM)" : "";
    return {{}, who + "cannot be run: " + Describe(error) + hint};
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return {{}, who + "lost track of the run: " + Describe(errno)};
  }
  std::string text = ReadWhole(output);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {std::move(text), {}};

  const std::string how = WIFEXITED(status) ? "exited with status " + PlainNumber(WEXITSTATUS(status))
                                            : "was ended by signal " + PlainNumber(WTERMSIG(status));
  // nec2c writes most of its errors into the output file, after the cards it has read.
  std::string said = SomeLines(ReadWhole(directory.Path() / "stderr.txt"), false);
  if (said.empty()) said = SomeLines(text, true);
  return {{}, who + how + (said.empty() ? "" : ": " + said)};
}

}  // namespace beamlab
