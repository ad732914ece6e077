#include "scenes/level/MapObjectKind.h"

#include "scenes/level/kinds/CameraTracksKind.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/NPCsKind.h"
#include "scenes/level/kinds/ShopperKind.h"
#include "scenes/level/kinds/SpillagesKind.h"
#include "scenes/level/kinds/SwingingAislesKind.h"
#include "scenes/level/kinds/ThievesKind.h"
#include "scenes/level/kinds/TillPickerKind.h"
#include "scenes/level/kinds/TillsKind.h"

namespace scenes {

// The order is the order of the objects in the scene: the items before the
// tills that check them, the hazards before the shopper, which comes last
// among the actors (the shopper's probes take the first collider at a point);
// the thief and its picker, and the till picker after the tills it names,
// come with the intro, once the flow and the display they work with exist.
const std::vector<MapObjectKind>& MapObjectKinds() {
    static const std::vector<MapObjectKind> kinds = {
        ItemsKind(),   TillsKind(),   SpillagesKind(),    NPCsKind(),       SwingingAislesKind(),
        ShopperKind(), ThievesKind(), CameraTracksKind(), TillPickerKind(),
    };
    return kinds;
}

void BuildMapObjects(MapObjectKind::Step step, LevelBuild& build) {
    for (const MapObjectKind& kind : MapObjectKinds()) {
        if (kind.step == step) {
            kind.build(build);
        }
    }
}

}  // namespace scenes
