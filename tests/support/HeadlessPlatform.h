// The platform on a headless device, for unit tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"

class HeadlessPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        StartPlatform(device);
        SetVideoMode(kModeVga);
    }
    void TearDown() override { StopPlatform(); }

    HeadlessDevice device;
};
