/*
 * Connects an offer for a part of the level with whoever asked for it. Set stores the part and the
 * callback, a click on the advert option leads to ShowRewarded, and UnlockLevel passes the answer
 * on.
 */
#include "shell/screens/LevelLoadUI.h"

#include "engine/data/Type.h"
#include "shell/ads/Monetization.h"

namespace hg {

void LevelLoadUI::Describe(Type<LevelLoadUI>& type) {
    type.Base<UIGroup>();
    type.Field("openPrice", &LevelLoadUI::openPrice);
    type.State("currentData", &LevelLoadUI::currentData);
    type.Operation("ClearData", &LevelLoadUI::ClearData);
}

void LevelLoadUI::SetIsVisibled(bool value) {
    UIGroup::SetIsVisibled(value);
    // The cursor hold follows visibility here, so every way of showing or hiding the screen keeps
    // the two in step.
    if (value)
        m_cursor.Take();
    else
        m_cursor.Release();
}

void LevelLoadUI::Set(int partId, Callback<void(bool)> callback) {
    SetIsVisibled(true);
    currentData = partId;
    sucessCallback = std::move(callback);
}

void LevelLoadUI::OnTryUnlock(const StoreGroup::StoreItem&, const StoreGroup::ItemPurchaseDetails& detail) {
    if (detail.Type == ItemSourceType::Ads)
        Monetization::Instance()->ShowRewarded(Placements::Unlock, {this, &LevelLoadUI::UnlockLevel});
}

void LevelLoadUI::UnlockLevel(bool result) {
    // The callback must run before ClearData, which empties it. After a failure it is kept for the
    // next try.
    if (sucessCallback)
        sucessCallback(result);
    if (result)
        ClearData();
}

void LevelLoadUI::ClearData() {
    currentData.reset();
    sucessCallback = {};
}

void LevelLoadUI::OnStart() {
    SetIsVisibled(false);
    openPrice.SetupCallback({this, &LevelLoadUI::OnTryUnlock});
}

}  // namespace hg
