/*
 * Forks the client, runs one trial in the child and brings its complaint back through a pipe; a
 * child that doesn't end normally has its exit status turned into a complaint instead.
 */
#include "robustness/Isolated.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

// No packet justifies one allocation of this size. A small quarantine keeps the process cheap to copy.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=128:quarantine_size_mb=16"; }

namespace {

// Processor time, so that a busy machine fails nothing.
constexpr rlim_t kHangSeconds = 90;

[[noreturn]] void runInChild(const std::function<std::string()>& trial, int output) {
  // Past the soft limit comes SIGXCPU, which the parent reports as a hang; the hard limit, a
  // second later, kills.
  const rlimit limit{kHangSeconds, kHangSeconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  std::string complaint;
  try {
    complaint = trial();
  } catch (const std::exception& failure) {
    complaint = failure.what();
  }
  // _exit skips the destructors and exit handlers copied from the parent.
  _exit(write(output, complaint.data(), complaint.size()) < 0 ? 1 : 0);
}

std::string readAll(int input) {
  std::string text;
  std::array<char, 4096> buffer;
  for (ssize_t size; (size = read(input, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), size);
  return text;
}

}  // namespace

std::string isolated(const std::function<std::string()>& trial) {
  int ends[2];
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a trial");
  if (child == 0) runInChild(trial, ends[1]);

  // The parent's writing end must go first, or its reading would never meet the end. Reading comes
  // before waiting, as a child blocked on a full pipe can't exit.
  close(ends[1]);
  const std::string complaint = readAll(ends[0]);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) return "the client hangs";
  return status == 0 ? complaint : "the client crashes";
}
