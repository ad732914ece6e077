/*
 * Owns a scene's objects and takes their components through waking, enabling, starting, updating
 * and ending. Flags on each component (awoken_, live_, started_, destroyed_) record how far it has
 * come, and RefreshSelf brings the first two in line with the hierarchy. RunFrame activates the
 * scene if needed, then runs the phases of the frame, with destruction last. Game code called from
 * a phase may create, destroy or reparent objects, so many loops go by index or over copies, and
 * Destroy marks and queues while ProcessDestroyed frees.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Holds back creation steps while a template's builder runs, so that the whole
// copy exists (and its references are set) before any of it wakes.
class BuildGuard {
public:
    // A counter rather than a flag, because a builder may instantiate another template. The depth
    // then goes 1, 2, 1, 0, and only the outermost Instantiate finds it at 0 and wakes the copy.
    // The destructor lowers it even when a builder throws.
    explicit BuildGuard(int& depth) : depth_(depth) { ++depth_; }
    ~BuildGuard() { --depth_; }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    int& depth_;
};

// Scenes are made and dropped on the main thread, but an atomic costs nothing
// here and keeps a test or tool that builds scenes elsewhere honest.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> made{0};
    return ++made;
}

}  // namespace

Scene::Scene(Context& context, std::string name)
    : context_(context), name_(std::move(name)), generation_(NextGeneration()) {}

Scene::~Scene() {
    // Routine frames may refer to components, so they end first.
    for (auto& runner : runners_) {
        runner->Stop();
    }
    runners_.clear();
    std::vector<GameObject*> all;
    for (GameObject* root : roots_) {
        Collect(*root, all);
    }
    // Two passes: live components get OnDisable before the first OnDestroy, so one that ends does
    // not meet others still enabled. Collect lists parents before their children, and both passes
    // keep that order.
    for (GameObject* object : all) {
        for (auto& component : object->components_) {
            if (component->live_) {
                component->live_ = false;
                Call(*component, &Component::OnDisable, "OnDisable");
            }
        }
    }
    for (GameObject* object : all) {
        for (auto& component : object->components_) {
            if (component->awoken_) {
                Call(*component, &Component::OnDestroy, "OnDestroy");
            }
        }
    }
    // Objects go before the systems they may still talk to while ending.
    roots_.clear();
    components_.clear();
    objects_.clear();
}

Time& Scene::GetTime() const {
    return context_.time;
}
Random& Scene::GetRandom() const {
    return context_.random;
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    objects_.emplace(&object, std::move(owned));
    Reparent(object, parent);
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent,
                               std::optional<Vector3> position) {
    GameObject* root = nullptr;
    {
        BuildGuard guard(buildDepth_);
        root = &prefab.Build(*this, parent);
        if (position) {
            // Set inside the guard, so that Awake and OnEnable already see this position.
            root->GetTransform().SetPosition(*position);
        }
    }
    Refresh(*root);
    return *root;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    std::vector<GameObject*> tree;
    Collect(object, tree);
    // The whole tree is marked at once, but only its top is queued, as ProcessDestroyed collects
    // the members again. The objects stay allocated until then, and a second Destroy of a member
    // returns early.
    for (GameObject* member : tree) {
        member->destroyed_ = true;
        member->MarkDead();
        for (auto& component : member->components_) {
            component->destroyed_ = true;
            component->MarkDead();
            component->StopAllRoutines();
        }
    }
    pendingObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    component.MarkDead();
    component.StopAllRoutines();
    pendingComponents_.push_back(&component);
}

void Scene::Activate() {
    if (activated_) {
        return;
    }
    const std::vector<std::string> missing = MissingRequiredLinks();
    if (!missing.empty()) {
        std::string text = "scene " + name_ + " cannot start:";
        for (const std::string& line : missing) {
            text += "\n  " + line;
        }
        throw MissingLinkError(text);
    }
    // Set before the refresh, which does nothing while the scene is not activated. If the check
    // above throws, the flag stays false and a later call checks again.
    activated_ = true;
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) {
        Refresh(*root);
    }
}

std::vector<std::string> Scene::MissingRequiredLinks() const {
    std::vector<std::string> missing;
    for (GameObject* root : roots_) {
        std::vector<GameObject*> tree;
        Collect(*root, tree);
        for (const GameObject* object : tree) {
            // Matches what RefreshSelf would wake: active objects only, but disabled components
            // too, since Awake does not depend on enabled_.
            if (!object->ActiveInHierarchy() || object->destroyed_) {
                continue;
            }
            for (const auto& component : object->components_) {
                const auto lines = component->MissingRequiredLinks();
                missing.insert(missing.end(), lines.begin(), lines.end());
            }
        }
    }
    return missing;
}

void Scene::RunFrame(const std::function<void(Scene&)>& render) {
    Activate();
    RunStarts();
    // Indexed: a step may make the first instance of another system.
    for (size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->OnPhysics();
    }
    RunUpdates(&Component::Update, "Update");
    RunRoutines();
    RunUpdates(&Component::LateUpdate, "LateUpdate");
    for (size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->OnAnimate();
    }
    if (render) {
        render(*this);
    }
    ProcessDestroyed();
}

size_t Scene::RunningRoutineCount() const {
    return static_cast<size_t>(
        std::count_if(runners_.begin(), runners_.end(),
                      [](const auto& runner) { return !runner->IsFinished(); }));
}

GameObject* Scene::FindByName(const std::string& name) const {
    for (GameObject* root : roots_) {
        std::vector<GameObject*> tree;
        Collect(*root, tree);
        for (GameObject* object : tree) {
            if (object->IsAlive() && object->Name() == name) {
                return object;
            }
        }
    }
    return nullptr;
}

namespace {

GameObject* FindActiveNamed(const std::vector<GameObject*>& objects, const std::string& name) {
    for (GameObject* object : objects) {
        // An inactive or dead object is skipped with everything below it.
        if (!object->IsAlive() || !object->ActiveInHierarchy()) {
            continue;
        }
        if (object->Name() == name) {
            return object;
        }
        if (GameObject* below = FindActiveNamed(object->Children(), name)) {
            return below;
        }
    }
    return nullptr;
}

GameObject* ActiveChildNamed(const GameObject& parent, const std::string& name) {
    for (GameObject* child : parent.Children()) {
        if (child->IsAlive() && child->Name() == name && child->ActiveInHierarchy()) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* Scene::FindActiveByPath(const std::string& path) const {
    size_t start = 0;
    size_t slash = path.find('/');
    // For "Menus/Tab Bar/Play" the first slash is at 5, giving "Menus"; start 6 and slash 13 then
    // give "Tab Bar", and start 14 with no further slash gives "Play", as substr cuts an overlong
    // count at the end.
    GameObject* found = FindActiveNamed(roots_, path.substr(0, slash));
    while (found != nullptr && slash != std::string::npos) {
        start = slash + 1;
        slash = path.find('/', start);
        found = ActiveChildNamed(*found, path.substr(start, slash - start));
    }
    return found;
}

void Scene::Refresh(GameObject& object) {
    if (activated_ && buildDepth_ == 0) {
        RefreshTree(object);
    }
}

void Scene::RefreshTree(GameObject& object) {
    RefreshSelf(object);
    // A copy, because a child's Awake or OnEnable may reparent objects and change the list.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
        RefreshTree(*child);
    }
}

void Scene::RefreshSelf(GameObject& object) {
    if (!activated_ || buildDepth_ > 0) {
        return;
    }
    const bool active = object.ActiveInHierarchy() && !object.destroyed_;
    if (object.wasActiveInHierarchy_ && !active) {
        // Only the change from active to inactive stops routines here. Disabling a single
        // component leaves its object active, so it does not reach this call.
        StopRoutinesOf(object);
    }
    object.wasActiveInHierarchy_ = active;
    // Indexed: a creation step may add components to its own object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyed_) {
            continue;
        }
        if (active && !component.awoken_) {
            // Set before Awake runs, so a refresh that Awake itself triggers does not wake the
            // component a second time.
            component.awoken_ = true;
            if (!WakeableOrReported(component)) {
                continue;
            }
            Call(component, &Component::Awake, "Awake");
        }
        // Worked out afresh rather than from active, because Awake may have disabled or destroyed
        // the component or deactivated its object. If Awake disables it, live is false like live_,
        // so neither OnEnable nor OnDisable is called.
        const bool live = component.awoken_ && component.enabled_ && !component.destroyed_ &&
                          !object.destroyed_ && object.ActiveInHierarchy();
        if (live != component.live_) {
            component.live_ = live;
            Call(component, live ? &Component::OnEnable : &Component::OnDisable,
                 live ? "OnEnable" : "OnDisable");
        }
    }
}

// A copy made while the scene runs is checked as it wakes; one with an unset
// link stays asleep and disabled, and the log names the link.
bool Scene::WakeableOrReported(Component& component) {
    const auto missing = component.MissingRequiredLinks();
    for (const std::string& line : missing) {
        Log::Error(line);
    }
    if (!missing.empty()) {
        component.enabled_ = false;
    }
    return missing.empty();
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
}

void Scene::Reparent(GameObject& object, GameObject* parent) {
    auto& oldSiblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    // Removed before it is appended, so an object given the parent it already has moves to the end
    // of the list. For an object not listed yet, the erase finds nothing.
    std::erase(oldSiblings, &object);
    object.parent_ = parent;
    (parent != nullptr ? parent->children_ : roots_).push_back(&object);
}

std::vector<GameObject*>& Scene::SiblingsOf(const GameObject& object) {
    return object.parent_ != nullptr ? object.parent_->children_ : roots_;
}

int Scene::SiblingIndexOf(const GameObject& object) {
    const auto& siblings = SiblingsOf(object);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &object) -
                            siblings.begin());
}

void Scene::MoveSibling(GameObject& object, int index) {
    auto& siblings = SiblingsOf(object);
    std::erase(siblings, &object);
    // The index counts places among the other siblings, as the object is already out. With A, B,
    // C, moving A to 5 clamps to 2 and gives B, C, A; a negative index puts it first.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, &object);
}

RoutineHandle Scene::StartRoutine(Routine routine, Component& owner) {
    auto runner = std::make_shared<RoutineRunner>(std::move(routine), context_.time, &owner);
    runners_.push_back(runner);
    std::erase_if(owner.routines_, [](const auto& weak) { return weak.expired(); });
    owner.routines_.push_back(runner);
    // Runs the body at once, up to its first wait, so a short routine can be finished before the
    // caller gets its handle.
    runner->Step();
    return RoutineHandle(runner);
}

void Scene::StopRoutinesOf(GameObject& object) {
    for (auto& component : object.components_) {
        component->StopAllRoutines();
    }
}

void Scene::RunStarts() {
    // Indexed: components made by a start step are started in the same pass.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // A component that is not live is passed over unmarked and gets Start in a later frame,
        // once it is live at this point. Enabling it again afterwards does not repeat Start.
        if (component.live_ && !component.started_ && !component.destroyed_) {
            component.started_ = true;
            Call(component, &Component::Start, "Start");
        }
    }
}

void Scene::RunUpdates(void (Component::*step)(), const char* stepName) {
    // Fixed before the loop, so components made during this step are left out. One that went live
    // after RunStarts has no started_ yet and is skipped below until the next frame.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.live_ && component.started_ && !component.destroyed_) {
            Call(component, step, stepName);
        }
    }
}

void Scene::RunRoutines() {
    const int64_t frame = context_.time.FrameCount();
    for (size_t i = 0; i < runners_.size(); ++i) {
        // Copy: a step may start routines, which can reallocate the list.
        const std::shared_ptr<RoutineRunner> runner = runners_[i];
        // A routine had its first step in StartRoutine. One started in Update of frame 7 is passed
        // over here in frame 7 and can be stepped from frame 8 on. Routines started by these steps
        // are reached by the loop too and skipped in the same way.
        if (!runner->IsFinished() && runner->StartFrame() != frame) {
            runner->Step();
        }
    }
    std::erase_if(runners_, [](const auto& runner) { return runner->IsFinished(); });
}

void Scene::ProcessDestroyed() {
    // OnDisable and OnDestroy may destroy more, which lands in the emptied lists and is handled by
    // another pass.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        const std::vector<GameObject*> objects = std::exchange(pendingObjects_, {});
        const std::vector<Component*> singles = std::exchange(pendingComponents_, {});
        std::vector<GameObject*> doomed;
        for (GameObject* root : objects) {
            Collect(*root, doomed);
        }
        // A component destroyed singly and then again with its object appears twice here. live_
        // and awoken_ are cleared before the calls, so it still gets each step once.
        std::vector<Component*> ending(singles);
        for (GameObject* object : doomed) {
            for (auto& component : object->components_) {
                ending.push_back(component.get());
            }
        }
        for (Component* component : ending) {
            if (component->live_) {
                component->live_ = false;
                Call(*component, &Component::OnDisable, "OnDisable");
            }
        }
        for (Component* component : ending) {
            if (component->awoken_) {
                component->awoken_ = false;
                Call(*component, &Component::OnDestroy, "OnDestroy");
            }
        }
        // These are plain pointers, so they go before the owners below free the components. Single
        // components are removed while their objects still exist; the doomed objects are erased
        // last.
        std::erase_if(components_,
                      [](const Component* component) { return component->destroyed_; });
        for (Component* single : singles) {
            auto& list = single->gameObject_->components_;
            std::erase_if(list, [single](const auto& owned) { return owned.get() == single; });
        }
        for (GameObject* root : objects) {
            auto& siblings = root->parent_ != nullptr ? root->parent_->children_ : roots_;
            std::erase(siblings, root);
        }
        for (GameObject* object : doomed) {
            objects_.erase(object);
        }
    }
}

void Scene::Collect(GameObject& object, std::vector<GameObject*>& into) const {
    into.push_back(&object);
    for (GameObject* child : object.children_) {
        Collect(*child, into);
    }
}

// Contains what a component's step throws: it is logged with the step and object names, and the
// caller goes on with the next component.
void Scene::Call(Component& component, void (Component::*step)(), const char* stepName) {
    try {
        (component.*step)();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in ") + stepName + " of '" +
                   component.GetGameObject().Name() + "': " + error.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + stepName + " of '" +
                   component.GetGameObject().Name() + "'");
    }
}

}  // namespace engine
