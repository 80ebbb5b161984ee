// The demo data set made once per test run and shared by the tests that play the demo (declared with
// DEMO_DATA, which makes them require the CTest fixture "demo_data": `mkdata` into the build's
// tests/demo-data). Each test links the set into a folder of its own, so saves, locks and the
// override slot stay its own and the set is only read.
#pragma once

#include <filesystem>

namespace testsupport {

// The shared set's folder.
std::filesystem::path SharedDemoData();

// Links "data" and "data.bin" of the shared set into `folder` (made when missing) and gives it an
// empty override slot ("data2", "data2.bin") of its own. A failure is fatal to the caller (wrap it in
// ASSERT_NO_FATAL_FAILURE).
void LinkSharedDemoData(const std::filesystem::path& folder);

}  // namespace testsupport
