/*
 * Attaches a recording render device to the backend for the length of each test and gives short
 * ways to build cameras, sprites and renderers. The fixture owns the device and the sprites; the
 * backend and the renderers are only handed raw pointers to them.
 */
#pragma once
// Engine test with a recording render device and a main camera.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/headless/RecordingRenderDevice.h"

namespace lb::test {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend.SetScreenSize(1280, 720);
        backend.SetRenderDevice(&device);
    }
    void TearDown() override {
        // The base teardown runs with the device still attached; the pointer is cleared
        // afterwards, before the device member dies with the fixture.
        EngineTest::TearDown();
        backend.SetRenderDevice(nullptr);
    }
    // The window and the recording device at one size.
    void SetScreenSize(int w, int h) {
        backend.SetScreenSize(w, h);
        device.SetSize(w, h);
    }
    Camera* MakeCamera(const std::string& name = "Main Camera", const std::string& tag = "MainCamera") {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        return o->AddComponent<Camera>();
    }
    // A code-made sprite of w × h pixels (108 px = 1 world unit).
    const Sprite* MakeSprite(const std::string& name, float w = 108, float h = 108, Vec2 pivot = {0.5f, 0.5f}) {
        // Held by unique_ptr so that returned pointers stay valid when the vector grows.
        sprites_.push_back(std::make_unique<Sprite>(name, 0, Rect{0, 0, w, h}, pivot));
        return sprites_.back().get();
    }
    SpriteRenderer* MakeRenderer(const std::string& name, Vec3 pos = {}, const Sprite* s = nullptr) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = pos;
        auto* r = o->AddComponent<SpriteRenderer>();
        // Without a sprite, each call makes its own 108 × 108 one, named like the object.
        r->sprite = s ? s : MakeSprite(name);
        return r;
    }
    RecordingRenderDevice device{1280, 720};

private:
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace lb::test
