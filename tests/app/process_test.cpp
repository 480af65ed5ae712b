// The real program, with the real GLUT, started where there is no X
// display: the key list must be on stderr before GLUT gives up, and the
// process must end through GLUT's own error path, not by a crash.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

extern char** environ;

namespace {

std::string drain(int fd)
{
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        s.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return s;
}

struct outcome {
    int status;
    std::string out, err;
};

// Runs the program with argv[0] "hslview", without DISPLAY (nor a Wayland
// display), and with the sanitizer build's leak check off: the process
// ends inside GLUT, and what GLUT holds then is GLUT's own.
outcome run_without_display()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
            std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
            env.emplace_back(*e);
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);

    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addclose(&fa, err[0]);
    char name[] = "hslview";
    char* argv[] = {name, nullptr};
    pid_t pid;
    const int spawned = posix_spawn(&pid, HSLVIEW_BINARY, &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(spawned, 0) << "cannot start " << HSLVIEW_BINARY;
    outcome o;
    o.err = drain(err[0]);
    o.out = drain(out[0]);
    o.status = -1;
    if (spawned == 0) {
        EXPECT_EQ(waitpid(pid, &o.status, 0), pid);
    }
    return o;
}

TEST(Process, WithoutADisplayWritesTheKeyListAndLeavesThroughGlut)
{
    const outcome o = run_without_display();
    ASSERT_TRUE(WIFEXITED(o.status)) << "not a normal exit; stderr:\n" << o.err;
    EXPECT_NE(WEXITSTATUS(o.status), 0) << "stderr:\n" << o.err;
    EXPECT_EQ(o.out, "");

    const std::string list(keylist());
    ASSERT_GE(o.err.size(), list.size()) << o.err;
    EXPECT_EQ(o.err.substr(0, list.size()), list);
    // Then GLUT's message, naming the program and the display it missed,
    // and nothing else: no sanitizer report.
    const std::string rest = o.err.substr(list.size());
    const std::string glut = "freeglut (hslview): ";
    EXPECT_EQ(rest.substr(0, glut.size()), glut) << rest;
    EXPECT_NE(rest.find("failed to open display"), std::string::npos) << rest;
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 1) << rest;
    EXPECT_EQ(rest.back(), '\n') << rest;
}

}  // namespace
