#pragma once

namespace hg {

/// Makes this floor's component types known to data.
void RegisterShellComponents();

// Each folder lists its own.
void RegisterGameCoreComponents();
void RegisterLocalizationComponents();
void RegisterSaveComponents();
void RegisterScreenComponents();
void RegisterUIComponents();
void RegisterAdsComponents();
void RegisterSettingsComponents();
void RegisterMenuComponents();

}  // namespace hg
