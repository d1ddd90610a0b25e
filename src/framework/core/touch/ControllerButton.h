#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/touch/MovableUI.h"

namespace hg {

/// The proxy of one touch control in the layout editor. The player drags, resizes and fades the proxy, which keeps
/// that layout in the preferences and copies it onto the real control.
class ControllerButton final : public MovableUI {
public:
    /// The size and the transparency of a control that the player has left alone.
    static constexpr float DefaultSetting = 0.5f;

    /// A graphic of the proxy. Its colour goes to the part of the real control that has the same name.
    struct TransparentItem {
        static void Describe(Type<TransparentItem>& type);

        void SetTransparent(float alpha) const;
        std::string_view GetItemName() const;
        void SetupFor(const SceneObject& target) const;

        Ref<Image> image;
        Ref<Label> text;
    };

    static void Describe(Type<ControllerButton>& type);

    /// Applies the stored layout, unless there is none or its position is the origin.
    void Load();
    void Save();
    void ResetData();

    /// Drops what was not saved. When nothing ever was, the real control stays as the scene has it.
    void BackToSaved();
    void SwitchEditMode(bool isEditMode);

    /// Takes the proxy's present position and scale as the defaults.
    void Remember();
    void CopyToTarget() const;

    std::string PreferencesPath() const { return "Controlls/" + NameElement; }
    bool HasSave() const;
    float SavedSize() const;
    float SavedTransparent() const;
    Vector2 SavedPosition() const;

    Ref<Element> targetElement;
    std::string NameElement = "Element";
    float Size = DefaultSetting;         ///< 0 is half of `DefaultSize`, and 1 one and a half times it.
    float Transparent = DefaultSetting;  ///< Despite its name, the opacity.
    bool CanChangeSize = true;           ///< When false the real control takes neither scale nor position.
    Vector2 DefaultPosition;
    Vector2 DefaultSize;  ///< A scale.
    bool EnabledEditMode = false;
    std::vector<TransparentItem> transparentItems;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Store(float size, float transparent, Vector2 position) const;
    void ShowSize() const;
    void ShowTransparency() const;
    Vector3 Scale() const;
    Element& Proxy() const { return Element::Of(Object()); }
};

}  // namespace hg
