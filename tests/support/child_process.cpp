/*
 * A forked child sends its text back through a pipe, and the parent accepts it as the result only
 * after an exit status of 0. The switch of user is permanent for its process, so it belongs inside
 * such work.
 */
#include "support/child_process.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string runInChildProcess(const std::function<std::string()>& work) {
    int toParent[2];
    if (pipe(toParent) != 0) {
        return "no pipe to the child";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(toParent[0]);
        const std::string text = work();
        const bool sent = write(toParent[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or flush twice.
        _exit(sent ? 0 : 1);
    }
    // While the parent holds this end open, the read loop below never sees end of file.
    close(toParent[1]);
    std::string returned;
    char buffer[256];
    for (ssize_t got; (got = read(toParent[0], buffer, sizeof buffer)) > 0;) {
        returned.append(buffer, static_cast<std::size_t>(got));
    }
    close(toParent[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child did not end normally: " + returned;
    }
    return returned;
}

std::string becomeBoundByPermissions(const std::vector<std::filesystem::path>& handedOver) {
    if (geteuid() != 0) {
        return "";
    }
    const passwd* nobody = getpwnam("nobody");
    const uid_t user = nobody != nullptr ? nobody->pw_uid : 65534;
    const gid_t group = nobody != nullptr ? nobody->pw_gid : 65534;
    bool bound = true;
    for (const std::filesystem::path& path : handedOver) {
        // After one failure the && skips every later call, keeping its errno for the message.
        bound = bound && chown(path.c_str(), user, group) == 0;
    }
    // setuid comes last because dropping groups still needs root.
    bound = bound && setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(user) == 0;
    if (bound) {
        return "";
    }
    const int error = errno;
    return std::string(error == EPERM ? kLacksPrivilege : "the child could not become nobody: ") +
           std::strerror(error);
}
