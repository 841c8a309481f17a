/*
 * Runs the built kobune-cli as a child process and returns what it printed and how it ended. The
 * run functions make pipes, fork, put the pipe ends on the child's standard streams and exec. The
 * parent then closes its copies of the child's ends, since a pipe reports its end only when no
 * writer is left, collects the output in Exchange and reaps the child in Wait.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

// Has no destructor: Exchange closes the ends it is given, and the run functions close the child's
// ends.
struct TPipe {
  int Read = -1;
  int Write = -1;
};

TPipe MakePipe() {
  int fds[2];
  // O_CLOEXEC drops the original ends at exec, while the copies made by dup2 stay open. Otherwise
  // the child would hold a writer of its own input pipe and never see the end of input.
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  return {fds[0], fds[1]};
}

// Feeds `input` to `toChild` (closed at the end) while collecting both outputs, so that neither
// side waits on a full pipe.
void Exchange(int toChild, const std::string& input, int out, int err, TCliRun& run) {
  std::size_t written = 0;
  // With nothing to send, closing at once lets the child read the end of input. A toChild of -1
  // means that there is no input pipe.
  if (input.empty() && toChild >= 0) {
    ::close(toChild);
    toChild = -1;
  }
  while (out >= 0 || err >= 0) {
    // poll skips negative descriptors, so a closed end drops out by being set to -1.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {toChild, POLLOUT, 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll");
    }
    for (int i = 0; i < 2; ++i) {
      // POLLHUP has to lead to a read as well: that read returns 0 and closes the end, without
      // which the loop would spin.
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t count = ::read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        (i == 0 ? run.Out : run.Err).append(buffer, static_cast<std::size_t>(count));
      } else {
        ::close(fds[i].fd);
        (i == 0 ? out : err) = -1;
      }
    }
    if (toChild >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t count = ::write(toChild, input.data() + written, input.size() - written);
      if (count > 0) written += static_cast<std::size_t>(count);
      // A failed write, as when the child has closed its input, just ends the feeding.
      if (count <= 0 || written == input.size()) {
        ::close(toChild);
        toChild = -1;
      }
    }
  }
  if (toChild >= 0) ::close(toChild);
}

int Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid");
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

[[noreturn]] void Exec(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(KOBUNE_CLI));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  ::execv(KOBUNE_CLI, argv.data());
  ::_exit(127);
}

void Limit(int resource, unsigned long value) {
  if (value == 0) return;
  // Soft and hard limit are equal, and both carry over exec into the program.
  const rlimit limit{value, value};
  if (::setrlimit(resource, &limit) != 0) ::_exit(126);
}

}  // namespace

TCliRun RunCli(const std::vector<std::string>& args, const std::string& input) {
  return RunCliLimited(args, {}, input);
}

TCliRun RunCliLimited(const std::vector<std::string>& args, const TCliLimits& limits,
                      const std::string& input) {
  // The setting lasts for the whole test process and is inherited by the child through exec.
  std::signal(SIGPIPE, SIG_IGN);  // the program may end without reading all its input
  const TPipe in = MakePipe(), out = MakePipe(), err = MakePipe();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::dup2(in.Read, STDIN_FILENO);
    ::dup2(out.Write, STDOUT_FILENO);
    ::dup2(err.Write, STDERR_FILENO);
    Limit(RLIMIT_AS, limits.AddressSpace);
    Limit(RLIMIT_CPU, limits.CpuSeconds);
    Exec(args);
  }
  ::close(in.Read);
  ::close(out.Write);
  ::close(err.Write);
  TCliRun run;
  // Has to come before Wait: a child blocked on a full output pipe would never exit.
  Exchange(in.Write, input, out.Read, err.Read, run);
  run.Status = Wait(child);
  return run;
}

TCliRun RunCliWritingTo(const std::vector<std::string>& args, const std::string& outputFile) {
  // Without O_CREAT the file has to exist already, as /dev/full does.
  const int output = ::open(outputFile.c_str(), O_WRONLY | O_CLOEXEC);
  if (output < 0) throw std::runtime_error("open " + outputFile);
  const TPipe err = MakePipe();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(err.Write, STDERR_FILENO);
    Exec(args);
  }
  ::close(output);
  ::close(err.Write);
  TCliRun run;
  Exchange(-1, "", -1, err.Read, run);
  run.Status = Wait(child);
  return run;
}

TCliRun RunCliAtTerminal(const std::vector<std::string>& args, const std::string& typed) {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("pty");
  const TPipe out = MakePipe(), err = MakePipe();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::close(master);
    ::dup2(slave, STDIN_FILENO);
    ::dup2(out.Write, STDOUT_FILENO);
    ::dup2(err.Write, STDERR_FILENO);
    Exec(args);
  }
  ::close(slave);
  ::close(out.Write);
  ::close(err.Write);
  // The terminal holds the typed lines until the program reads them; its echo of them goes to
  // the master side, which nobody reads here.
  if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
    throw std::runtime_error("pty write");
  }
  TCliRun run;
  Exchange(-1, "", out.Read, err.Read, run);
  // The master is closed only after this, as closing it earlier would hang up the terminal while
  // the program may still read.
  run.Status = Wait(child);
  ::close(master);
  return run;
}
