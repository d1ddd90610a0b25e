/*
 * Keeps one advert unit for each placement code and sends a request to the unit of its code. The
 * units are built from the placement list, and each connects to its slot and loads a first advert
 * while it is constructed.
 */
#include "shell/ads/QuilladScheme.h"

#include "engine/data/Type.h"
#include "shell/ads/Placements.h"

namespace hg {

void QuilladPlacement::Describe(Type<QuilladPlacement>& type) {
    type.Field("CodeName", &QuilladPlacement::CodeName);
    type.Field("SlotId", &QuilladPlacement::SlotId);
}

QuilladAdUnit::QuilladAdUnit(int id, std::string codeName) : AdUnit(id, std::move(codeName)), m_presenter(id) {
    // Called here because in the base constructor the virtual `Init` and `ReloadAd` would not
    // reach this class yet.
    InitAndLoad();
}

void QuilladAdUnit::Init() {
    m_presenter.Loaded.AddListener({this, &QuilladAdUnit::OnLoaded});
    m_presenter.LoadFailed.AddListener({this, &QuilladAdUnit::OnLoadFailed});
    m_presenter.Displayed.AddListener({this, &QuilladAdUnit::OnDisplayed});
    m_presenter.Hidden.AddListener({this, &QuilladAdUnit::OnHidden});
}

QuilladScheme::QuilladScheme(std::vector<QuilladPlacement> placements) : m_placements(std::move(placements)) {
    InitService();
}

void QuilladScheme::InitService() {
    for (const auto& [code, slotId] : m_placements) {
        // For a code already in the map, `try_emplace` builds no unit and reports false.
        if (!m_units.try_emplace(code, slotId, code).second)
            throw std::invalid_argument("Ads Service have: " + code);
    }
}

void QuilladScheme::Show(const AdsRequest& request) {
    // The code alone decides; the rewarded flag is not looked at.
    auto unit = m_units.find(request.CodeName);
    if (unit == m_units.end())
        unit = m_units.find(Placements::Inter);

    if (unit == m_units.end())
        request.Refuse();
    else
        unit->second.ShowAd(request.Result);
}

}  // namespace hg
