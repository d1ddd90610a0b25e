#pragma once

#include "shell/screens/StoreGroup.h"
#include "shell/ui/DesktopCursor.h"

#include <optional>

namespace hg {

/// Offers the first entry into a part of the level for an advert.
class LevelLoadUI final : public UIGroup {
public:
    static void Describe(Type<LevelLoadUI>& type);

    void SetIsVisibled(bool value) override;

    /// Shows the offer for a part, in place of any other. `callback` hears of every try, and hides the screen itself.
    void Set(int partId, Callback<void(bool)> callback);

    void OnTryUnlock(const StoreGroup::StoreItem& item, const StoreGroup::ItemPurchaseDetails& detail);

    /// After a failure the offer stands.
    void UnlockLevel(bool result);
    void ClearData();

private:
    void OnStart() override;

    std::optional<int> currentData;  ///< The id of the part on offer.
    StoreGroup::StoreItem openPrice;
    Callback<void(bool)> sucessCallback;
    CursorHold m_cursor;
};

}  // namespace hg
