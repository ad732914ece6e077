/*
 * Turns progress towards the one-star limit into a fill amount and a star rating. Initialise turns
 * the mode's limits into fractions, and SetProgress uses them to find the current segment and drop
 * stars on the way. The rating only falls during play; ResetProgress restores all three stars, and
 * the level-complete animation lifts a zero to one.
 */
#include "level/ScoreObserver/StarRatingProgressBar.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::ScoreObserver {

void StarRatingProgressBar::Awake() {
    animator_ = GetGameObject().GetComponent<engine::Animator>();
}

void StarRatingProgressBar::Start() {
    SetFill(0.0f);
}

// Limits of 10, 15 and 20 give thresholds 0.5 and 0.75 and weights 0.5 and 0.25. Both one and
// three must be above zero, since they end up as divisors.
void StarRatingProgressBar::Initialise(float three, float two, float one) {
    twoStarThreshold_ = two / one;
    twoStarWeight_ = (two - three) / one;
    threeStarThreshold_ = three / one;
    threeStarWeight_ = three / one;
}

// The checks fall through from star to star, so a jump from 0.4 to 1.0 drops all three in one
// call. A lower progress later changes the fill but gives no star back.
void StarRatingProgressBar::SetProgress(float progress) {
    // The fill shows progress within the current star's segment, from empty.
    if (progress <= threeStarThreshold_) {
        SetFill(progress / threeStarWeight_);
        return;
    }
    if (starRating_ == StarRatingEnum::Three) {
        ShowStar(star3, false);
        starRating_ = StarRatingEnum::Two;
    }
    if (progress <= twoStarThreshold_) {
        // With thresholds 0.5 and 0.75, progress 0.6 fills 0.1 / 0.25 = 0.4 of the bar.
        SetFill((progress - threeStarWeight_) / (twoStarThreshold_ - threeStarThreshold_));
        return;
    }
    if (starRating_ == StarRatingEnum::Two) {
        ShowStar(star2, false);
        starRating_ = StarRatingEnum::One;
    }
    if (progress < oneStarThreshold) {
        // The two weights add up to the two-star threshold, so 0.9 gives (0.9 - 0.75) / 0.25 =
        // 0.6.
        SetFill((progress - twoStarWeight_ - threeStarWeight_) / (1.0f - twoStarThreshold_));
        return;
    }
    if (starRating_ == StarRatingEnum::One) {
        ShowStar(star1, false);
        SetFill(1.0f);
        starRating_ = StarRatingEnum::Zero;
    }
}

void StarRatingProgressBar::SetActive(bool value) {
    GetGameObject().SetActive(value);
}

void StarRatingProgressBar::ResetProgress() {
    SetFill(0.0f);
    ShowStar(star1, true);
    ShowStar(star2, true);
    ShowStar(star3, true);
    starRating_ = StarRatingEnum::Three;
}

void StarRatingProgressBar::PlayLevelCompleteAnimation() {
    // Completing a level always earns at least one star.
    if (starRating_ == StarRatingEnum::Zero) {
        ShowStar(star1, true);
        starRating_ = StarRatingEnum::One;
    }
    SetFill(0.0f);
    Play(levelCompleteAnimation);
}

// Changes only the picture; the stored rating stays as it was.
void StarRatingProgressBar::PlayLevelFailedAnimation() {
    ShowStar(star1, false);
    SetFill(1.0f);
    Play(levelFailedAnimation);
}

void StarRatingProgressBar::SetFill(float fill) {
    fill_ = fill;
    if (progressBar) {
        progressBar->SetFillAmount(fill);
    }
}

void StarRatingProgressBar::ShowStar(const engine::Ref<engine::Image>& star, bool achieved) {
    if (star) {
        star->SetSprite(achieved ? starAchievedIcon : starNotAchievedIcon);
    }
}

void StarRatingProgressBar::Play(const char* animation) {
    if (animator_) {
        animator_->Play(animation);
    }
}

}  // namespace Assets::Scripts::ScoreObserver
