#pragma once

#include <map>
#include <vector>

#include "actors/NPC/CharacterNPCConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/SavedData/PrizeId.h"

namespace engine {
class Transform;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::NPC {

class CharacterNPC;

// Turns each placeholder into one figure per shopper character, all walking
// in step, of which only the selected character's, pushing the selected
// cart, are drawn: a change of character or cart makes nothing new.
class CharacterNPCManager : public engine::Component {
public:
    bool playNPCOnAwake = true;
    bool hideNPCOnPause = false;
    CharacterNPCConfig config;
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void SetSelectedCharacter(SavedData::PrizeId newSelectedCharacter, bool affectPause,
                              bool affectAnimator);
    void SetSelectedTrolley(SavedData::PrizeId newSelectedTrolley, bool affectAnimator);
    void ShowSelectedCharacter(bool value);
    void ShowTrolley(SavedData::PrizeId prizeID, bool value);
    // The first figure of the selected character; none without figures.
    engine::GameObject* GetCharacterTransformToFollow() const;
    void Pause(bool value);
    void Play();
    void Reset();

    SavedData::PrizeId SelectedCharacter() const { return selectedCharacter; }
    SavedData::PrizeId SelectedShoppingCart() const { return selectedShoppingCart; }
    bool IsHidden() const { return isHidden; }
    // The figures of one character, in placeholder order.
    std::vector<CharacterNPC*> Figures(SavedData::PrizeId character) const;

protected:
    void Awake() override;

private:
    std::map<SavedData::PrizeId, std::vector<engine::Ref<CharacterNPC>>> npcDictionary;
    SavedData::PrizeId selectedCharacter = SavedData::PrizeId::VuzizCharacter;
    SavedData::PrizeId selectedShoppingCart = SavedData::PrizeId::VuzizShoppingCart;
    bool isHidden = false;
};

}  // namespace Assets::Scripts::NPC
