#pragma once

#include "platform/scene/component.h"

namespace duskar {

class BuffSO;
class ItemShopListSO;
class ItemShopSO;

/// The buffs that the player holds. Those from cards last for the scene; the one bought in the lobby is kept in the
/// player record and given back in the next.
class BuffableEntity : public Component {
public:
    static void Describe(Fields<BuffableEntity>& fields);

    void Start() override;

    const std::vector<const BuffSO*>& GetBuffSOList() const { return _currentBuffs; }
    bool HasBuffActive() const { return !_currentBuffs.empty(); }
    /// True when the buff is held already. Adds nothing.
    bool TryAddBuff(const BuffSO* buff) const;

    BuffableEntity& AddBuff(const BuffSO* buff);
    /// Gives up every buff held for this one.
    BuffableEntity& ReplaceBuff(const BuffSO* buff);
    /// Puts `toPut` in the place of `toOverride`, or in the first when that is not held.
    void OverrideResetBuff(const BuffSO* toOverride, const BuffSO* toPut);
    /// `addToBuffs` lets the cards offer it again.
    void RemoveBuff(const BuffSO* buff, bool addToBuffs);
    /// Forgets the bought buff; with `removeAndLoad`, gives up those held as well.
    void RemoveAllBuffs(bool removeAndLoad);
    /// `increaseCounter` counts it in the statistics.
    void ActivateBuff(const BuffSO* buff, bool increaseCounter);
    /// Notes the lobby shop's item in the player record.
    void SaveBuffPurchased(const ItemShopSO& item);

private:
    Routine IRestoreBoughtBuff();
    void DeactivateLastToFirst();
    void RefreshPauseRow() const;

    const ItemShopListSO* _buffListSO = nullptr;
    std::vector<const BuffSO*> _currentBuffs;
};

}  // namespace duskar
