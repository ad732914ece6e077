/*
 * Keeps a figure of each configured shopper at each placeholder and shows only the selected
 * character, pushing the selected trolley. Awake turns the placeholders into figures filed in
 * npcDictionary by character; the selection methods then change visibility through Figures, which
 * returns the live figures of one character. The selection and isHidden are shared state: isHidden
 * outlasts a change of selection, so a figure or trolley chosen while hidden stays hidden until
 * ShowSelectedCharacter(true). Pause, Play and Reset reach hidden figures too.
 */
#include "actors/NPC/CharacterNPCManager.h"

#include "actors/NPC/CharacterNPC.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "progress/SavedData/PrizesModelController.h"

namespace Assets::Scripts::NPC {

using SavedData::PrizeId;

void CharacterNPCManager::Awake() {
    std::vector<NPCPlaceholder*> placeholders;
    for (engine::GameObject* child : GetGameObject().Children()) {
        if (auto* placeholder = child->GetComponent<NPCPlaceholder>()) {
            placeholders.push_back(placeholder);
        }
    }
    const SavedData::PrizesModelController prizes(*savedDataScriptableObject);
    selectedCharacter = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::Character);
    selectedShoppingCart = prizes.GetSelectedPrize(SavedData::PrizeTypeEnum::ShoppingCart);
    npcDictionary.clear();
    for (const PrizeId id :
         {PrizeId::VuzizCharacter, PrizeId::ZerovuCharacter, PrizeId::VazadoCharacter}) {
        // Indexing creates an empty list. Only these three ids become keys, and the lookups in
        // Awake and SetSelectedCharacter take a missing key to mean an unknown character.
        npcDictionary[id];
    }
    // Placeholders form the outer loop, so each list follows their order and its front figure, the
    // one GetCharacterTransformToFollow uses, stands at the first placeholder that yielded one.
    for (NPCPlaceholder* placeholder : placeholders) {
        for (const CharacterNPCPrefab& entry : config.Prefabs) {
            if (!entry.prefab) {
                continue;
            }
            engine::GameObject& copy = GetScene().Instantiate(entry.prefab, &GetGameObject());
            auto* figure = copy.GetComponent<CharacterNPC>();
            if (figure == nullptr) {
                continue;
            }
            figure->Initialize(*placeholder, true);
            if (playNPCOnAwake) {
                figure->Play();
            }
            // Hidden but walking, so that every character keeps in step.
            if (entry.Id != selectedCharacter) {
                figure->Show(false, false, false);
            }
            const auto list = npcDictionary.find(entry.Id);
            if (list != npcDictionary.end()) {
                list->second.emplace_back(figure);
            }
        }
    }
    for (NPCPlaceholder* placeholder : placeholders) {
        GetScene().Destroy(placeholder->GetGameObject());
    }
}

std::vector<CharacterNPC*> CharacterNPCManager::Figures(PrizeId character) const {
    std::vector<CharacterNPC*> figures;
    const auto found = npcDictionary.find(character);
    if (found == npcDictionary.end()) {
        return figures;
    }
    for (const engine::Ref<CharacterNPC>& figure : found->second) {
        if (figure) {
            figures.push_back(figure.Get());
        }
    }
    return figures;
}

void CharacterNPCManager::ShowSelectedCharacter(bool value) {
    isHidden = !value;
    for (CharacterNPC* figure : Figures(selectedCharacter)) {
        figure->Show(value, false, false);
    }
    ShowTrolley(selectedShoppingCart, value);
}

void CharacterNPCManager::ShowTrolley(PrizeId prizeID, bool value) {
    for (CharacterNPC* figure : Figures(selectedCharacter)) {
        figure->ShowTrolley(prizeID, value, false);
    }
}

void CharacterNPCManager::SetSelectedCharacter(PrizeId newSelectedCharacter, bool affectPause,
                                               bool affectAnimator) {
    for (CharacterNPC* figure : Figures(selectedCharacter)) {
        figure->Show(false, affectPause, affectAnimator);
    }
    // Must come before selectedCharacter changes, because ShowTrolley looks up its figures by that
    // field and would otherwise act on the new character.
    ShowTrolley(selectedShoppingCart, false);
    selectedCharacter = newSelectedCharacter;
    if (npcDictionary.find(newSelectedCharacter) == npcDictionary.end()) {
        return;
    }
    // SetSelectedTrolley reaches only the character selected at the time. If the trolley was
    // changed while the first character was selected, the second still has its earlier one, so the
    // current trolley is handed over here before the figures are shown.
    SetSelectedTrolley(selectedShoppingCart, affectAnimator);
    for (CharacterNPC* figure : Figures(selectedCharacter)) {
        figure->Show(!isHidden, affectPause, affectAnimator);
    }
    ShowTrolley(selectedShoppingCart, !isHidden);
}

void CharacterNPCManager::SetSelectedTrolley(PrizeId newSelectedTrolley, bool affectAnimator) {
    for (CharacterNPC* figure : Figures(selectedCharacter)) {
        // selectedShoppingCart still holds the old trolley until the loop ends, so each figure can
        // hide it. If old and new are the same, it is hidden and then shown again unless isHidden
        // is set.
        figure->ShowTrolley(selectedShoppingCart, false, affectAnimator);
        figure->SetTrolley(newSelectedTrolley);
        figure->ShowTrolley(newSelectedTrolley, !isHidden, affectAnimator);
    }
    selectedShoppingCart = newSelectedTrolley;
}

engine::GameObject* CharacterNPCManager::GetCharacterTransformToFollow() const {
    const std::vector<CharacterNPC*> figures = Figures(selectedCharacter);
    if (figures.empty() || !figures.front()->follow) {
        return nullptr;
    }
    return figures.front()->follow.Get();
}

void CharacterNPCManager::Pause(bool value) {
    for (const auto& [id, figures] : npcDictionary) {
        for (const engine::Ref<CharacterNPC>& figure : figures) {
            if (figure) {
                figure->Pause(value);
            }
        }
    }
    // With hideNPCOnPause, Pause(true) also sets isHidden, so a character picked during the pause
    // appears only after Pause(false).
    if (hideNPCOnPause) {
        ShowSelectedCharacter(!value);
    }
}

void CharacterNPCManager::Play() {
    for (const auto& [id, figures] : npcDictionary) {
        for (const engine::Ref<CharacterNPC>& figure : figures) {
            if (figure) {
                figure->Play();
            }
        }
    }
}

void CharacterNPCManager::Reset() {
    for (const auto& [id, figures] : npcDictionary) {
        for (const engine::Ref<CharacterNPC>& figure : figures) {
            if (figure) {
                figure->Reset();
            }
        }
    }
}

}  // namespace Assets::Scripts::NPC
