/*
 * Ties the engine to a backend that lives inside the fixture: TearDown resets the engine and then
 * detaches the backend before that member is destroyed, so the engine is not left pointing at it.
 */
#pragma once
// Fresh engine with the headless backend for each test.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace lb::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(&backend);
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame();
    }
    HeadlessBackend backend;
};

}  // namespace lb::test
