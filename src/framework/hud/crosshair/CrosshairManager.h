#pragma once

#include "framework/hud/crosshair/CrosshairData.h"
#include "framework/hud/frame/UserInterfaceBehaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace hg {

class DynamicCrosshair;
class Image;
class SaveableItem;

/// Shows the crosshair of the held item, and lets it follow what the player does.
class CrosshairManager final : public HUD_DisplayerBehaviour {
public:
    /// Canvas units to one unit of a dynamic crosshair's scale.
    static constexpr float CROSSHAIR_UNIT_SCALE = 42.0f;

    static void Describe(Type<CrosshairManager>& type);

    void OnPostAttachment() override;
    void SetActive(bool active, const CrosshairData& crosshair) const;

private:
    void OnFrame() override;
    void OnItemChanged(const std::shared_ptr<SaveableItem>& item);
    void OnUsed() const;
    void OnRunStart();
    void OnRunStop();
    void OnAimStart() const;
    void OnReloadChanged() const;
    void ShowGroup(bool shown) const;
    void ShowCurrent(bool shown) const;

    /// Hides the current one, and leaves the new one to be shown.
    void SwitchTo(const std::optional<CrosshairData>& crosshair);
    std::optional<CrosshairData> CrosshairFor(const SaveableItem* item) const;

    /// Null unless the four bars are the current crosshair.
    const DynamicCrosshairSettings* CurrentBars() const;

    bool IsOnEntity() const;
    float MovementScale(const DynamicCrosshairSettings& settings) const;
    void FollowMovement(const DynamicCrosshairSettings& settings) const;

    Ref<ElementGroup> m_CanvasGroup;
    Ref<Image> m_StaticCrosshair;
    Ref<DynamicCrosshair> m_DynamicCrosshair;
    bool m_HideWhenRunning = true;
    bool m_HideWhenReloading = true;
    bool m_ApplyUsePunch = true;
    bool m_EnableDefaultCrosshair = false;
    CrosshairData m_DefaultCrosshair;
    std::optional<CrosshairData> m_RunCrosshair;
    std::vector<CrosshairData> m_CustomCrosshairs;

    // Copies, since the list may be set anew.
    std::optional<CrosshairData> m_CurrentCrosshair;
    std::optional<CrosshairData> m_PreviousCrosshair;
    bool m_showsRunCrosshair = false;
};

}  // namespace hg
