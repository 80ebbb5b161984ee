// A processor of its own for each program a test starts. Every program built on the engine pins its
// main thread to the first processor it may use, so programs started side by side with all the
// machine's processors (the replays under `ctest -j`) would all run on the same one. A claim takes one
// processor of the set the test process started with, round-robin, and holds it through a lock on a
// file in the build's claims folder for as long as the claim lives: test processes running at once
// take free processors first and share one only when every processor is held. The kernel drops the
// lock with its process, so a test that crashes leaves nothing behind.
#pragma once

namespace testsupport {

class ProcessorClaim {
  public:
    ProcessorClaim();
    ~ProcessorClaim();
    ProcessorClaim(const ProcessorClaim&) = delete;
    ProcessorClaim& operator=(const ProcessorClaim&) = delete;

    // The processor claimed; -1 where the system does not tell which the process may use.
    int Processor() const { return cpu_; }
    // True when no other claim holds it; false when every processor was held and it is shared.
    bool Alone() const { return lock_ >= 0; }

  private:
    int cpu_ = -1;
    int lock_ = -1;
};

}  // namespace testsupport
