// What the process writes to stderr while the object lives, kept in a file that the test reads
// as it goes (the page's console lines among it), so that it can wait for a line to arrive.
#pragma once

#include <filesystem>
#include <string>

namespace e2e {

class StderrCapture {
 public:
  StderrCapture();   // stderr goes to a fresh file from now on
  ~StderrCapture();  // and back where it went before
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  std::string Text() const;  // all written so far
  bool Holds(const std::string& text) const { return Text().find(text) != std::string::npos; }

 private:
  std::filesystem::path file_;
  int savedStderr_ = -1;
};

}  // namespace e2e
