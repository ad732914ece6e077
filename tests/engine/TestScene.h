/*
 * Gives tests a context with one scene, stepped by a headless driver, and a component that
 * journals its lifecycle callbacks. A test fills the scene while the world still holds it;
 * Activate, or the first Frames call, then moves it into the loop. Recorders append to a journal
 * owned by the test, so the order of steps across objects can be compared.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

namespace enginetest {

// A run-long context with one scene in a frame loop, stepped at 1/60 s.
class TestWorld {
public:
    TestWorld() : loop(context), driver(loop, 1.0f / 60.0f) {
        auto owned = std::make_unique<engine::Scene>(context, "Test");
        scene = owned.get();
        pending = std::move(owned);
    }
    // Hands the scene to the loop, which activates it.
    void Activate() {
        // The first call empties pending, so repeated calls leave the running scene alone.
        if (pending) {
            loop.SetScene(std::move(pending));
        }
    }
    void Frames(int count) {
        Activate();
        driver.RunFrames(count);
    }

    // Declaration order matters: loop is built from context and driver from loop.
    engine::Context context;
    engine::FrameLoop loop;
    engine::HeadlessDriver driver;
    engine::Scene* scene = nullptr;

private:
    std::unique_ptr<engine::Scene> pending;
};

// Records each lifecycle step as "<name>.<step>" into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    bool recordFrames = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordFrames) {
            Note("Update");
        }
    }
    void LateUpdate() override {
        if (recordFrames) {
            Note("LateUpdate");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { journal_.push_back(name_ + "." + step); }

    // Held by reference, so the journal must outlive the recorder, including its OnDestroy note.
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace enginetest
