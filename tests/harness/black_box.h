// Black-box test helpers: run a built program with arguments and standard
// input under a timeout, or hold an interactive session with it over pipes.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace black_box {

using namespace std::chrono_literals;

// Full path of a built program; the folder comes from the build (PROGRAM_DIR).
std::string program_path(const std::string& name);

struct Result {
    std::string out;
    std::string err;
    int status = -1;         // exit status, or -1 when ended by a signal
    int signal = 0;          // the signal that ended it, 0 if it exited
    bool timed_out = false;  // killed because it ran past the timeout
};

// Runs `name` with `args`, feeding `input` on standard input (then closing
// it), and collects standard output and error. A run past `timeout` is killed
// and reported as timed out; the default leaves room for the largest runs on
// a loaded machine.
Result run(const std::string& name, const std::vector<std::string>& args, const std::string& input,
           std::chrono::milliseconds timeout = 180s);
inline Result run(const std::string& name, const std::string& input, std::chrono::milliseconds timeout = 180s) {
    return run(name, {}, input, timeout);
}

// As run, with the program's standard output sent to the file `stdout_path`
// (opened for writing without truncation, e.g. /dev/full) instead of a pipe;
// `out` stays empty.
Result run_with_stdout(const std::string& stdout_path, const std::string& name, const std::vector<std::string>& args,
                       const std::string& input, std::chrono::milliseconds timeout = 180s);

// Shows a result in a failure message: status, signal, timeout and both streams.
std::ostream& operator<<(std::ostream& os, const Result& r);

// An interactive run: the test writes lines to the program and reads its
// lines back, each read bounded by a timeout.
class Session {
public:
    Session(const std::string& name, const std::vector<std::string>& args = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Writes `line` and a newline to the program; false if it no longer reads.
    bool send_line(const std::string& line);
    // Closes the program's standard input.
    void close_input();
    // The next line the program writes, without its newline; nothing if the
    // program closed its output (or ended) first, or the timeout passed.
    std::optional<std::string> read_line(std::chrono::milliseconds timeout = 10s);
    // Waits for the end of the program and gives its status as in Result
    // (out holds what it wrote after the last line read). Kills it past the
    // timeout.
    Result finish(std::chrono::milliseconds timeout = 10s);

private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    int err_child_ = -1;
    std::string pending_;  // output read but not yet returned as a line
    std::string err_;
    bool out_closed_ = false;
    bool reaped_ = false;
    Result final_;
};

}  // namespace black_box
