#pragma once

#include <vector>

#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AchievementContainer;
class Button;
class Image;
class Template;
class Text;

/// A row of the achievements screen. It is redrawn only when the screen opens, and only if its achievement changed.
class AchievementSingleUI : public Component {
public:
    static void Describe(Fields<AchievementSingleUI>& fields);

    bool IsUnlocked() const { return _isUnlocked; }
    const AchievementContainer* Container() const { return _achievementContainer; }

    /// Binds the row and the achievement to each other.
    void Initialise(AchievementContainer& container);
    /// The achievement changed: the row is redrawn at the next opening.
    void PrepareUpdate();
    void UpdateInfo();

private:
    MaterialPtr _lockedAchievement;
    bool _isUnlocked = false;
    Ref<Image> _achievementIcon;
    Ref<Text> _achievementTitleText;
    Ref<Text> _achievementDescriptionText;
    Ref<Object> _progressContainer;
    Ref<Image> _progressBarImage;
    Ref<Text> _progressText;
    float _currentValue = 0;
    float _finalValue = 0;
    bool _isPercentage = false;
    Ref<Object> _achievementRewardLayout;
    Ref<Image> _achievementRewardIcon;
    Ref<Text> _achievementRewardQuantityText;
    bool _hasReward = false;
    SpritePtr _secretIcon;
    bool _isSecret = false;
    bool _hasUpdate = false;
    AchievementContainer* _achievementContainer = nullptr;
};

/// A tab of the achievements screen: every achievement, the locked ones or the unlocked ones. The chosen tab wears
/// its own look.
class AchievementTab : public Component {
public:
    enum class TabSelected { All, Blocked, Unlocked };

    static void Describe(Fields<AchievementTab>& fields);

    void Start() override;
    void OnDestroy() override;
    TabSelected GetTabSelected() const { return _tabSelected; }
    /// Whether a row of that state is listed under this tab.
    bool Lists(bool unlocked) const;
    void OnTabPressed();
    void SetChosen(bool chosen);

private:
    Ref<Button> _tabButton;
    TabSelected _tabSelected = TabSelected::All;
    SpritePtr _chosenSprite;
    SpritePtr _ownSprite;
};

/// Every achievement with its progress and reward, opened from the pause window, which it pauses the game as.
class AchievementVisual : public Component, public Varnis::IUIElement {
public:
    static inline Ref<AchievementVisual> Instance;

    static void Describe(Fields<AchievementVisual>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    void Show();
    void HideUIElement() override;
    Ref<Object> GetSelectedButtonJoystick() override { return _firstSelectedObject; }
    /// Back to the pause window.
    void OnReturnPressed();

    void InitializeAchievements();
    void UpdatePreparedAchievements();
    void AddPreparedAchievmeents(AchievementSingleUI& row);
    /// Lists only the rows of that tab.
    void ChangeTab(AchievementTab& tab);

    bool IsShown() const { return _layout->IsActive(); }

private:
    Routine IWaitForAchievements();
    /// Shows the rows of the chosen tab and hides the others.
    void ShowTab();
    /// Up and down go from one shown row to the next, and past the hidden ones.
    void LinkNavigation(const std::vector<Ref<AchievementSingleUI>>& rows);

    Ref<Object> _layout;
    Ref<Button> _returnButton;
    Ref<Object> _firstSelectedObject;
    Ref<Object> _achievementContainer;
    const Template* _achievementSingleUIPrefab = nullptr;
    /// Said over the list while the chosen tab lists nothing.
    Ref<Object> _emptyTabNote;
    std::vector<Ref<AchievementSingleUI>> _preparedAchievementsToUpdate;
    AchievementTab::TabSelected _tabSelected = AchievementTab::TabSelected::All;
};

}  // namespace duskar
