// Test code run in a child process, for what must not reach the test itself: a user bound by file
// permissions (root is not), a limit on the size of the files it writes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Runs `work` in a child process and returns what it returned, or why the child did not end
// normally. Nothing of the test's own state changes with what the child does.
std::string runInChildProcess(const std::function<std::string()>& work);

// How a refusal for want of privilege begins: a root without CAP_CHOWN, CAP_SETGID or CAP_SETUID
// (EPERM), as in a hardened container, can neither give a file away nor become another user, so
// no test of what permissions forbid can run there at all.
inline constexpr std::string_view kLacksPrivilege = "root here lacks the privilege to become nobody: ";

// For a child of root, whom no file permission stops: hands the paths over to the user nobody and
// becomes that user, for whom the permissions then hold as for a player. For any other user it
// does nothing. Returns "" when it did, else why not (led by `kLacksPrivilege` for a refusal for
// want of privilege).
std::string becomeBoundByPermissions(const std::vector<std::filesystem::path>& handedOver);
