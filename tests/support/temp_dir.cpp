/*
 * Creates uniquely named temporary folders and switches the working directory into and out of
 * them.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hb-test-XXXXXX").string();
    // `mkdtemp` overwrites the X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory from " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

TempWorkDir::TempWorkDir() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
}

TempWorkDir::~TempWorkDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}
