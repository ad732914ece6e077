/*
 * Builds the canvas shown during a random picker's show: a ribbon with a localized caption and a
 * skip button with a localized label. The caller chooses the object names and the caption's key,
 * and gets back pointers to the parts it has to wire into its picker.
 */
#include "scenes/level/kinds/PickerCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/MapObjectKind.h"
#include "scenes/level/UiKit.h"

namespace scenes {
namespace {

using Align = engine::Text::Alignment;

constexpr int kPickerSortOrder = 15;

// The component sits on the text's own object and fills that text from the key, which is why the
// text elements below are created with an empty string.
void Localize(engine::Text& text, const std::string& key) {
    auto& localized = text.GetGameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTarget(&text);
    localized.SetKey(key);
}

}  // namespace

PickerCanvas BuildPickerCanvas(LevelBuild& build, const std::string& canvasName,
                               const std::string& captionName, const std::string& captionKey) {
    UiKit ui(build.runtime.Content(), build.scene);
    PickerCanvas made;
    made.canvas = &ui.Canvas(canvasName, kPickerSortOrder);
    engine::Image& ribbon = ui.ImageElement(captionName, *made.canvas, "PickerCaption");
    Localize(ui.TextElement("Text", ribbon.GetGameObject(), "PickerCaptionText", "",
                            ui.Config().fontSize, Align::MiddleCenter),
             captionKey);
    // The ribbon's object is handed out rather than the text's, so the picker handles the picture
    // and its words as one.
    made.caption = &ribbon.GetGameObject();
    engine::Image& skip = ui.ImageElement("Skip Button", *made.canvas, "PickerSkipButton");
    Localize(ui.TextElement("Text", skip.GetGameObject(), "SkipText", "", ui.Config().smallFontSize,
                            Align::MiddleCenter),
             "SkipRandomPicker");
    made.skipButton = &ui.ButtonOn(skip.GetGameObject());
    made.skipButton->SetTargetGraphic(&skip);
    return made;
}

}  // namespace scenes
