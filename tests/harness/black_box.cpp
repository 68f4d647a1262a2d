/*
 * Runs a built program as a child process with its standard streams on pipes and gathers what it
 * writes under a deadline. spawn forks and execs the program and hands back the parent's pipe
 * ends. run_program then uses poll to feed input and drain both output streams until both reach
 * end of file or the deadline passes. reap then collects the exit status, killing a child that
 * outlives the deadline. Session keeps the same pipes between calls: read_line buffers output in
 * pending_ until a newline, and finish drains the rest, reaps once and caches the result in
 * final_, so a later finish or the destructor does not wait again.
 */
#include "black_box.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace black_box {

namespace {

using Clock = std::chrono::steady_clock;

void make_pipe(int fds[2]) {
    // Every pipe end is close-on-exec, so after exec the child keeps only the copies dup2 puts on
    // 0, 1 and 2; a failure throws with the errno text.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

// Starts the program with its three standard streams on pipes; with a
// `stdout_path`, standard output goes to that file instead and out_r is -1.
pid_t spawn(const std::string& name, const std::vector<std::string>& args, int& in_w, int& out_r, int& err_r,
            const char* stdout_path = nullptr) {
    int in[2], out[2], err[2];
    make_pipe(in);
    make_pipe(out);
    make_pipe(err);
    if (stdout_path) {
        close(out[1]);
        // Opened without O_CREAT or O_TRUNC, so the file must already exist; this descriptor
        // replaces the write end of the output pipe.
        out[1] = open(stdout_path, O_WRONLY | O_CLOEXEC);
        if (out[1] < 0) throw std::runtime_error(std::string("open ") + stdout_path + ": " + std::strerror(errno));
    }
    std::string path = program_path(name);
    // argv[0] is the full path, followed by the test's arguments and the terminating null that
    // execv needs.
    std::vector<std::string> argv_s{path};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of argv_s, so argv_s must stay alive and unchanged until execv.
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // dup2 gives descriptors 0, 1 and 2 without close-on-exec, so the pipe ends survive the
        // exec.
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The test process ignores SIGPIPE, and ignored signals stay ignored across exec;
        // restoring the default lets a program that writes to a closed pipe end as it would
        // outside the harness.
        signal(SIGPIPE, SIG_DFL);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails; the message lands in the captured standard error and
        // status 127 tells it apart in the Result.
        dprintf(2, "cannot run %s: %s\n", path.c_str(), std::strerror(errno));
        _exit(127);
    }
    // The parent must drop the child's ends, or its own write ends would keep the output pipes
    // from ever reaching end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_w = in[1];
    out_r = out[0];
    // With a file on standard output there is nothing to read, and -1 tells run_program's loop
    // that stream is already finished.
    if (stdout_path) {
        close(out_r);
        out_r = -1;
    }
    err_r = err[0];
    // Non-blocking, so run_program writes only what the pipe takes and returns to poll; Session
    // sets it back to blocking.
    fcntl(in_w, F_SETFL, O_NONBLOCK);
    return pid;
}

// An exit leaves signal at 0; death by a signal sets status to -1. Any other wait status leaves r
// as it was.
void decode(int wstatus, Result& r) {
    if (WIFEXITED(wstatus)) {
        r.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        r.status = -1;
        r.signal = WTERMSIG(wstatus);
    }
}

int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0 because poll treats a negative timeout as waiting forever; a passed deadline
    // makes poll return at once.
    return left < 0 ? 0 : static_cast<int>(left);
}

// Waits for the program's end; one that lingers past the deadline is killed
// and marked as timed out. Gives the wait status.
int reap(pid_t pid, Clock::time_point deadline, bool& timed_out) {
    int wstatus = 0;
    while (true) {
        // WNOHANG with a 1 ms sleep instead of a blocking wait keeps the deadline enforceable.
        // SIGKILL is sent at most once, guarded by timed_out, and the loop then waits for the
        // child to die. A waitpid error other than EINTR returns the status as it stands.
        pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return wstatus;
        if (Clock::now() >= deadline && !timed_out) {
            timed_out = true;
            kill(pid, SIGKILL);
        }
        usleep(1000);
    }
}

// Appends what is available on fd to `into`; false once the fd reached its end.
bool drain(int fd, std::string& into) {
    char buf[65536];
    ssize_t got = read(fd, buf, sizeof buf);
    if (got > 0) {
        into.append(buf, static_cast<size_t>(got));
        return true;
    }
    // A read of 0 is end of file and any other error also gives false; EINTR and EAGAIN only mean
    // nothing is there yet, so the stream stays open.
    return got < 0 && (errno == EINTR || errno == EAGAIN);
}

}  // namespace

// PROGRAM_DIR is a string macro from the build; for name x the result is that folder followed by
// /x.
std::string program_path(const std::string& name) { return std::string(PROGRAM_DIR) + "/" + name; }

namespace {

Result run_program(const std::string& name, const std::vector<std::string>& args, const std::string& input,
                   std::chrono::milliseconds timeout, const char* stdout_path) {
    // Ignoring SIGPIPE in the test process makes a write to a program that closed its input fail
    // with EPIPE instead of ending the test.
    signal(SIGPIPE, SIG_IGN);
    int in_w, out_r, err_r;
    pid_t pid = spawn(name, args, in_w, out_r, err_r, stdout_path);
    Result r;
    size_t written = 0;
    if (input.empty()) {
        // Empty input closes standard input at once, so the program sees end of file and poll
        // never waits to write nothing.
        close(in_w);
        in_w = -1;
    }
    auto deadline = Clock::now() + timeout;
    // The loop runs until both output streams end; input is fed only meanwhile, so a program that
    // exits early leaves the rest of its input unwritten.
    while (out_r >= 0 || err_r >= 0) {
        pollfd fds[3];
        int nfds = 0;
        int out_i = -1, err_i = -1, in_i = -1;
        // Only open descriptors get a slot; out_i, err_i and in_i remember the slots, and -1 means
        // the stream is closed.
        if (out_r >= 0) fds[out_i = nfds++] = {out_r, POLLIN, 0};
        if (err_r >= 0) fds[err_i = nfds++] = {err_r, POLLIN, 0};
        if (in_w >= 0) fds[in_i = nfds++] = {in_w, POLLOUT, 0};
        int ready = poll(fds, static_cast<nfds_t>(nfds), remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // Zero from poll means the deadline passed; any other error is also treated as a timeout.
        if (ready <= 0) {
            r.timed_out = true;
            break;
        }
        // revents is also set by POLLHUP, and then drain reads 0 and the stream is closed.
        if (out_i >= 0 && fds[out_i].revents && !drain(out_r, r.out)) {
            close(out_r);
            out_r = -1;
        }
        if (err_i >= 0 && fds[err_i].revents && !drain(err_r, r.err)) {
            close(err_r);
            err_r = -1;
        }
        if (in_i >= 0 && fds[in_i].revents) {
            // A full pipe gives a partial count or EAGAIN, and written carries the offset into the
            // next round; for example, if the pipe takes 65536 of 100000 bytes, the next ready
            // round writes the remaining 34464.
            ssize_t put = write(in_w, input.data() + written, input.size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            // EPIPE here means the program closed its input; the rest of the input is dropped
            // rather than treated as a failure.
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(in_w);  // done, or the program stopped reading
                in_w = -1;
            }
        }
    }
    if (in_w >= 0) close(in_w);
    if (out_r >= 0) close(out_r);
    if (err_r >= 0) close(err_r);
    // A timed-out child is killed before reaping; timed_out is already set, so reap does not kill
    // it a second time.
    if (r.timed_out) kill(pid, SIGKILL);
    decode(reap(pid, deadline, r.timed_out), r);
    return r;
}

}  // namespace

Result run(const std::string& name, const std::vector<std::string>& args, const std::string& input,
           std::chrono::milliseconds timeout) {
    return run_program(name, args, input, timeout, nullptr);
}

Result run_with_stdout(const std::string& stdout_path, const std::string& name, const std::vector<std::string>& args,
                       const std::string& input, std::chrono::milliseconds timeout) {
    // The pointer stays valid for the whole call because stdout_path outlives run_program.
    return run_program(name, args, input, timeout, stdout_path.c_str());
}

std::ostream& operator<<(std::ostream& os, const Result& r) {
    os << "status " << r.status;
    if (r.signal) os << ", signal " << r.signal;
    if (r.timed_out) os << ", TIMED OUT";
    return os << "\n--- stdout ---\n" << r.out << "\n--- stderr ---\n" << r.err;
}

Session::Session(const std::string& name, const std::vector<std::string>& args) {
    signal(SIGPIPE, SIG_IGN);
    pid_ = spawn(name, args, to_child_, from_child_, err_child_);
    // spawn left this end non-blocking, and F_SETFL with 0 clears that. Standard error is made
    // non-blocking so draining it never stalls read_line.
    fcntl(to_child_, F_SETFL, 0);  // blocking writes: lines are short
    fcntl(err_child_, F_SETFL, O_NONBLOCK);
}

Session::~Session() {
    // A session never finished is killed and waited for, so no child outlives the test; -1 marks
    // descriptors already closed.
    if (!reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {to_child_, from_child_, err_child_})
        if (fd >= 0) close(fd);
}

bool Session::send_line(const std::string& line) {
    if (to_child_ < 0) return false;
    std::string data = line + "\n";
    size_t done = 0;
    while (done < data.size()) {
        ssize_t put = write(to_child_, data.data() + done, data.size() - done);
        // Partial writes are continued and EINTR retried; any other failure, such as EPIPE after
        // the program closed its input, gives false.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

void Session::close_input() {
    if (to_child_ >= 0) close(to_child_);
    // Setting -1 makes later send_line calls return false and keeps the destructor from closing
    // the descriptor twice.
    to_child_ = -1;
}

std::optional<std::string> Session::read_line(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (true) {
        // Buffered lines are returned before any poll, so one read from the pipe can serve several
        // calls.
        size_t nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        // After end of output, a partial line without a newline stays in pending_ for finish.
        if (out_closed_) return std::nullopt;
        pollfd fds[2] = {{from_child_, POLLIN, 0}, {err_child_, POLLIN, 0}};
        // Standard error is polled too, so a program that writes much there cannot block on a full
        // pipe while the test waits for its output; once it is closed only the first entry is
        // passed.
        int ready = poll(fds, err_child_ >= 0 ? 2 : 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        if (fds[1].revents && err_child_ >= 0 && !drain(err_child_, err_)) {
            close(err_child_);
            err_child_ = -1;
        }
        // drain appends to pending_; end of file only sets out_closed_, and the descriptor is
        // closed in the destructor.
        if (fds[0].revents && !drain(from_child_, pending_)) out_closed_ = true;
    }
}

Result Session::finish(std::chrono::milliseconds timeout) {
    // A second call returns the cached result without waiting.
    if (reaped_) return final_;
    auto deadline = Clock::now() + timeout;
    final_ = Result{};
    // Collect the rest of both streams until the program closes them.
    while (!out_closed_ || err_child_ >= 0) {
        pollfd fds[2];
        int nfds = 0, out_i = -1, err_i = -1;
        if (!out_closed_) fds[out_i = nfds++] = {from_child_, POLLIN, 0};
        if (err_child_ >= 0) fds[err_i = nfds++] = {err_child_, POLLIN, 0};
        int ready = poll(fds, static_cast<nfds_t>(nfds), remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        // At the deadline the program is killed, and whatever the streams still hold is not read.
        if (ready <= 0) {
            final_.timed_out = true;
            kill(pid_, SIGKILL);
            break;
        }
        if (out_i >= 0 && fds[out_i].revents && !drain(from_child_, pending_)) out_closed_ = true;
        if (err_i >= 0 && fds[err_i].revents && !drain(err_child_, err_)) {
            close(err_child_);
            err_child_ = -1;
        }
    }
    // Same deadline as the drain loop; after a timeout reap sends no second kill and only waits.
    int wstatus = reap(pid_, deadline, final_.timed_out);
    reaped_ = true;
    decode(wstatus, final_);
    // out keeps only what read_line has not returned, including a last line without its newline.
    final_.out = pending_;
    final_.err = err_;
    pending_.clear();
    return final_;
}

}  // namespace black_box
