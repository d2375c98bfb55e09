// A numeric locale with a decimal comma, for tests of code that must write numbers the same way
// whatever locale the process runs under.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace odm_test {

// A numeric locale of our own with a decimal comma, compiled into a temporary folder and set for
// the process while the object lives.
class CommaLocale {
 public:
  CommaLocale() {
    std::string folder = (std::filesystem::temp_directory_path() / "odm-locale-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return;
    const std::string source = folder + "/comma.src";
    std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                             "grouping 3;3\nEND LC_NUMERIC\n";
    // localedef warns (and exits with 1) about the categories the source leaves out.
    const std::string build =
        "localedef -c -i " + source + " -f ANSI_X3.4-1968 " + folder + "/comma >/dev/null 2>&1";
    (void)std::system(build.c_str());
    ::setenv("LOCPATH", folder.c_str(), 1);
    active_ = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    std::filesystem::remove_all(folder);  // the locale is loaded by now
  }
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
  }
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace odm_test
