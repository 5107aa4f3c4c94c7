#pragma once

#include <queue>

#include "platform/tween/ease.h"
#include "platform/ui/rect_transform.h"
#include "progression/achievements/achievements_so.h"

namespace duskar {

class Image;
class Text;

/// The plate that slides in to announce an achievement, one at a time and on real time. It is authored off the screen
/// and shows at the anchored position (0, 0).
class AchievementPopUp : public UIComponent {
public:
    static void Describe(Fields<AchievementPopUp>& fields);
    void OnCreate() override;

    /// Waits its turn while another is showing, and for the curtain to open while that covers the screen.
    void ShowPopUp(const AchievementDefinition& definition);
    bool IsShowing() const { return GetObject().IsSwitchedOn(); }
    bool HasPopUpsInQueue() const { return !_achievementsToShow.empty(); }

private:
    void SetPopUpData(const AchievementDefinition& definition) const;
    Routine IAnimateOnceUncovered();
    void AnimatePopUp();
    void HidePopUp();

    Ref<Text> _titleTextMesh;
    Ref<Text> _descriptionTextMesh;
    Ref<Image> _image;
    float _goDownDuration = 0.5f;
    Ease _goDownEase = Ease::OutQuad;
    float _stayDuration = 3;
    float _goUpDuration = 0.5f;
    Ease _goUpEase = Ease::InQuad;

    std::queue<AchievementDefinition> _achievementsToShow;
    float _startYPosition = 0;
};

}  // namespace duskar
