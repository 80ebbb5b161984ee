// The device module started the way the engine starts it, on a simulated adapter the test may shape,
// without a window (nothing is shown, everything else runs).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "platform/gpu/DeviceRuntime.h"
#include "platform/win/MessageBox.h"

namespace vela3dtest {

class Vela3DFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Vela::ResetDefaults();
        Vela::SetScreenInfo(800, 600, true);
        plat::win::SetMessageBoxSink(
            [this](const std::string& caption, const std::string&) { boxes.push_back(caption); });
    }
    void TearDown() override {
        Vela3D::Uninitialize();
        plat::gpu::DeviceRuntime::RestoreDefaultAdapter();
        plat::win::SetMessageBoxSink(nullptr);
        Vela::ResetDefaults();
    }
    // Initialize and Start on the current adapter.
    void StartDevice(bool windowed = true) {
        Vela::SetScreenInfo(800, 600, windowed);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela3D::Start(nullptr, windowed));
        ASSERT_NE(Vela3D::GetDevice(), nullptr);
    }
    plat::gpu::Device* Dev() { return Vela3D::GetDevice(); }
    const plat::gpu::DeviceCallCounts& Counts() { return Dev()->CallCounts(); }

    std::vector<std::string> boxes;
};

}  // namespace vela3dtest
