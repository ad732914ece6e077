/*
 * Reads the polylines of the "CameraTracks" layer into flights of the intro camera and later
 * builds them as children of the level's intro. Reading checks each object and converts its points
 * to world positions, and building only uses what was read. The kind belongs to the intro step
 * because building dereferences the intro in the shared parts, which must be set by then.
 */
#include "scenes/level/kinds/CameraTracksKind.h"

#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/LevelIntroCameraTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/tiled/TiledMap.h"
#include "level/Level/LevelIntro.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& tracks = reading.Level().Objects<LevelCameraTrackPlacement>();
    const engine::TiledMap& map = reading.Map();
    for (const engine::TiledObject& object : layer.objects) {
        // Guards the two point accesses below. A bad object is reported and skipped, so the rest
        // of the layer is still checked.
        if (object.shape != engine::TiledObject::Shape::Polyline || object.points.size() < 2) {
            reading.Fault(LevelMapReading::Describe(object) +
                          " in \"CameraTracks\" must be a polyline of two points");
            continue;
        }
        // The points are relative to the object, so its position is added before the conversion:
        // an object at (100, 50) with a point (20, 10) gives (120, 60) on the map.
        const engine::Vector2 origin = object.Position();
        LevelCameraTrackPlacement track;
        track.start = engine::Vector3(map.ObjectToWorld(origin + object.points[0]));
        track.end = engine::Vector3(map.ObjectToWorld(origin + object.points[1]));
        const std::string where = LevelMapReading::Describe(object) + " ";
        track.zoom = reading.OptionalInt(object.properties, "zoom", 10, where);
        track.delay = reading.OptionalFloat(object.properties, "delay", 1.0f, where);
        tracks.push_back(track);
    }
    // Skipped objects are not in the list, so a layer with nothing but bad ones gets this fault as
    // well.
    if (tracks.empty()) {
        reading.Fault("no camera track (a two-point polyline in \"CameraTracks\")");
    }
}

// Each track is a child of the intro with its two waypoints as children.
void Build(LevelBuild& build) {
    S::Level::LevelIntro& intro = *build.parts.levelIntro;
    const auto& tracks = build.map.Objects<LevelCameraTrackPlacement>();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const LevelCameraTrackPlacement& placement = tracks[i];
        engine::GameObject& object = build.scene.CreateGameObject(
            "Camera Track " + std::to_string(i + 1), &intro.GetGameObject());
        auto& track = object.AddComponent<S::Camera_::LevelIntroCameraTrack>();
        track.SetZoom(placement.zoom);
        // The track's zoom serves as a field of view. Without a virtual camera the track is still
        // built, only not announced to it.
        if (build.parts.virtualCamera != nullptr) {
            build.parts.virtualCamera->PlanFieldOfView(static_cast<float>(placement.zoom));
        }
        track.SetDelayAfterCameraTrack(placement.delay);
        // Both waypoints have the same name, so start must be created before end: their order as
        // children tells them apart.
        for (const engine::Vector3& point : {placement.start, placement.end}) {
            engine::GameObject& waypoint = build.scene.CreateGameObject("Waypoint", &object);
            waypoint.GetTransform().SetPosition(point);
            waypoint.AddComponent<S::Camera_::CameraWaypoint>();
        }
    }
}

}  // namespace

MapObjectKind CameraTracksKind() {
    return {"CameraTracks", true, &Read, MapObjectKind::Step::Intro, &Build};
}

}  // namespace scenes
