/*
 * Turns the main menu's Tiled map into either a complete PreviewMap or one string of faults. Read
 * checks that the file exists and loads it, then hands the map to FromMap, which runs a one-use
 * Reader over it. The Reader borrows the levels' object readers, which write into preview_.level
 * through the shared reading_. Faults are collected instead of ending the run at the first one, so
 * a map with several mistakes reports them together.
 */
#include "scenes/preview/PreviewMap.h"

#include <filesystem>
#include <utility>

#include "engine/tiled/TiledLoader.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/MapObjectKind.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/SpillagesKind.h"
#include "scenes/level/kinds/SwingingAislesKind.h"

namespace scenes {
namespace {

using Layer = engine::TiledLayer;

// The fallback is static because a reference to it leaves the function.
const MapObjectKind& KindOf(const std::string& layer) {
    for (const MapObjectKind& kind : MapObjectKinds()) {
        if (kind.layer == layer) {
            return kind;
        }
    }
    static const MapObjectKind kNone;
    return kNone;
}

class Reader {
public:
    // reading_ is bound to preview_.level, so preview_ must stay declared before reading_: members
    // are constructed in declaration order.
    explicit Reader(engine::TiledMap map) : reading_(preview_.level) {
        preview_.level.map = std::move(map);
        preview_.level.sceneName = PreviewMapReader::kSceneName;
    }

    PreviewMapResult Run() {
        ReadTiles();
        // A layer read by a level kind's reader lands in the level's lists;
        // the shoppers' and tour's layers use those readers too and are
        // moved out after each one.
        ReadWith("Items", "Items", true);
        ReadWith("Spillages", "Spillages", false);
        ReadWith("SwingingAisles", "SwingingAisles", false);
        ReadPeople("Shoppers", true, preview_.shoppers);
        ReadPeople("ThirdTrackShoppers", false, preview_.thirdTrackShoppers);
        ReadPeople("FourthTrackShoppers", false, preview_.fourthTrackShoppers);
        ReadPeople("StaticNPCs", false, preview_.staticNPCs);
        // The level's own people come after the four ReadPeople calls, since each of those empties
        // the shared people list into its own vector. Read earlier, these NPCs would end up among
        // the shoppers.
        ReadWith("NPCs", "NPCs", false);
        ReadWith("Tour", "CameraTracks", true);
        preview_.tour = std::exchange(preview_.level.Objects<LevelCameraTrackPlacement>(), {});
        ReadItemView();
        if (reading_.AnyFault()) {
            return {std::nullopt, reading_.Faults(preview_.level.map.path)};
        }
        return {std::move(preview_), {}};
    }

private:
    const engine::TiledMap& Map() const { return preview_.level.map; }

    // A missing optional layer gives null silently, but a layer of the wrong kind is a fault even
    // when it is optional.
    const Layer* Find(const std::string& name, Layer::Kind kind, bool required) {
        const Layer* layer = Map().FindLayer(name);
        if (layer == nullptr) {
            if (required) {
                reading_.Fault("no \"" + name + "\" layer");
            }
            return nullptr;
        }
        if (layer->kind != kind) {
            reading_.Fault("layer \"" + name + "\" has the wrong kind");
            return nullptr;
        }
        return layer;
    }

    void ReadTiles() {
        if (!Map().IsIsometric() || Map().tileWidth != 64 || Map().tileHeight != 32) {
            reading_.Fault("the map must be isometric with tiles of 64 x 32 pixels");
        }
        const Layer* walkable = Find("Walkable", Layer::Kind::Tiles, true);
        reading_.SetWalkableLayer(walkable);
        // Layers are recorded by index, so the values still hold after the map is moved out with
        // the result. Without a walkable layer each tile layer counts as scenery, but the fault
        // raised above already rules the preview out.
        for (size_t i = 0; i < Map().layers.size(); ++i) {
            const Layer& layer = Map().layers[i];
            if (&layer == walkable) {
                preview_.level.walkableLayer = i;
            } else if (layer.kind == Layer::Kind::Tiles) {
                preview_.level.sceneryLayers.push_back(i);
            }
        }
    }

    // The two names differ when a layer borrows another kind's reader: "Tour" is read as
    // "CameraTracks".
    void ReadWith(const std::string& layerName, const std::string& kindLayer, bool required) {
        if (const Layer* layer = Find(layerName, Layer::Kind::Objects, required)) {
            KindOf(kindLayer).read(*layer, reading_);
        }
    }

    void ReadPeople(const std::string& layerName, bool required,
                    std::vector<LevelNPCPlacement>& into) {
        ReadWith(layerName, "NPCs", required);
        into = std::exchange(preview_.level.Objects<LevelNPCPlacement>(), {});
        // Checking that the layer exists keeps a missing one from being reported a second time as
        // empty.
        if (required && into.empty() && Map().FindLayer(layerName) != nullptr) {
            reading_.Fault("the \"" + layerName + "\" layer holds nobody");
        }
    }

    void ReadItemView() {
        const Layer* layer = Find("ItemView", Layer::Kind::Objects, true);
        if (layer == nullptr) {
            return;
        }
        if (layer->objects.size() != 1) {
            reading_.Fault("the \"ItemView\" layer must hold one point");
            return;
        }
        preview_.itemView = LevelMapReading::StandingPoint(reading_.TileOf(layer->objects.front()));
    }

    PreviewMap preview_;
    LevelMapReading reading_;
};

}  // namespace

PreviewMapResult PreviewMapReader::Read(const std::string& path) {
    std::error_code error;
    // The error_code overload makes a failed file query answer false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {std::nullopt, path + ": no such preview map"};
    }
    std::string loadError;
    auto map = engine::TiledLoader::TryLoadMap(path, loadError);
    if (!map) {
        return {std::nullopt, loadError.empty() ? path + ": not a readable map" : loadError};
    }
    return FromMap(std::move(*map));
}

PreviewMapResult PreviewMapReader::FromMap(engine::TiledMap map) {
    return Reader(std::move(map)).Run();
}

}  // namespace scenes

namespace scenes {

// A content folder "content" gives content/preview/MainMenuPreview.tmj.
std::string PreviewMapReader::PathOf(const std::string& contentDir) {
    return (std::filesystem::path(contentDir) / "preview" / (std::string(kSceneName) + ".tmj"))
        .string();
}

}  // namespace scenes
