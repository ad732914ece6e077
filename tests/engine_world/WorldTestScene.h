/*
 * Gives tests a scene without a window: objects are added with Make, then time moves on only when
 * a test asks for frames.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::testing {

// A scene and its context, stepped at a fixed 60 frames per second.
struct WorldTestScene {
    Context context;
    // Built from the context, so it must stay declared after it; members are destroyed in reverse
    // order and the scene goes first.
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(context, "test");

    GameObject& Make(const std::string& name, Vector3 position = {}, GameObject* parent = nullptr) {
        GameObject& object = scene->CreateGameObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }

    void Frame(float seconds = 1.0f / 60.0f) {
        // Time and input move on before the scene runs, so its update sees this frame's values.
        context.time.Advance(seconds);
        context.input.Step();
        scene->RunFrame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

}  // namespace engine::testing
