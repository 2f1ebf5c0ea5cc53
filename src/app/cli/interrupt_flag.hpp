// Ctrl-C as a request to stop: while an InterruptFlag lives, SIGINT sets its flag instead of
// ending the program; a second Ctrl-C ends it as usual.
#pragma once

#include <atomic>
#include <csignal>

namespace beamlab {

class InterruptFlag {
 public:
  InterruptFlag();
  ~InterruptFlag();
  InterruptFlag(const InterruptFlag&) = delete;
  InterruptFlag& operator=(const InterruptFlag&) = delete;

  const std::atomic<bool>& Raised() const;

 private:
  struct sigaction previous_ {};
};

}  // namespace beamlab
