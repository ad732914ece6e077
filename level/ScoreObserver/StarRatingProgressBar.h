#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/Data/StarRatingEnum.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::ScoreObserver {

// The three stars and the fill bar of the HUD. It holds the level's star
// rating: progress (time or moves over the one-star value) lowers it star by
// star, and only a win can raise a zero to one.
class StarRatingProgressBar : public engine::Component {
public:
    static constexpr float oneStarThreshold = 1.0f;
    static constexpr const char* levelCompleteAnimation = "Level Complete";
    static constexpr const char* levelFailedAnimation = "Level Failed";

    // Set in the scene.
    engine::Required<engine::Image> progressBar{*this, "progressBar"};
    engine::Required<engine::Image> star1{*this, "star1"};
    engine::Required<engine::Image> star2{*this, "star2"};
    engine::Required<engine::Image> star3{*this, "star3"};
    std::shared_ptr<const engine::Sprite> starAchievedIcon;
    std::shared_ptr<const engine::Sprite> starNotAchievedIcon;

    // Thresholds in the mode's own unit (seconds or moves).
    void Initialise(float threeStarThreshold, float twoStarThreshold, float oneStarThreshold);
    // Elapsed time or moves over the one-star value.
    void SetProgress(float progress);
    void SetActive(bool value);
    void ResetProgress();
    void PlayLevelCompleteAnimation();
    void PlayLevelFailedAnimation();

    StarRatingEnum StarRating() const { return starRating_; }
    float FillAmount() const { return fill_; }
    float ThreeStarThreshold() const { return threeStarThreshold_; }
    float TwoStarThreshold() const { return twoStarThreshold_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetFill(float fill);
    void ShowStar(const engine::Ref<engine::Image>& star, bool achieved);
    void Play(const char* animation);

    engine::Ref<engine::Animator> animator_;
    float threeStarThreshold_ = 0.5f;
    float threeStarWeight_ = 0.5f;
    float twoStarThreshold_ = 0.75f;
    float twoStarWeight_ = 0.25f;
    float fill_ = 0.0f;
    StarRatingEnum starRating_ = StarRatingEnum::Three;
};

}  // namespace Assets::Scripts::ScoreObserver
