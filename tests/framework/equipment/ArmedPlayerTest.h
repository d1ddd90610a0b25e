/*
 * Sets up a player who can hold a gun, for the tests of equipment to build on. `Load` writes the
 * gun, the items and both databases as data files and then loads the scene, so it has to come
 * before any other helper. `Arm` then hands over a gun with a given number of cartridges and waits
 * until it can be used. The static accessors look their object up anew on each call and
 * dereference it at once, so the object has to exist at that moment.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "framework/equipment/arms/EquipmentHandler.h"
#include "framework/equipment/guns/Gun.h"
#include "framework/items/FPItemDatabase.h"
#include "framework/items/Inventory.h"
#include "framework/items/ItemDatabase.h"
#include "support/GameTest.h"
#include "support/PlayerObject.h"

namespace hg {

/// The real rig on a player without controls, with a few items of its own. The eye is 1.65 m up and looks along +Z.
class ArmedPlayerTest : public GameTest {
protected:
    using Item = std::shared_ptr<SaveableItem>;

    /// `gunFields` are laid over a gun with the classes' defaults and a magazine of 10, or over `gunTemplate`;
    /// `gunComponents` are more components on its object.
    void Load(std::string_view gunFields = "", std::string_view moreObjects = "",
              std::string_view gunTemplate = "test/plain_gun.json", std::string_view gunComponents = "") {
        WriteData("test/plain_gun.json", R"({"components": {"Gun": {
            "m_GeneralSettings": {"EnableAiming": true}, "m_Shooting": {"Mask": ["Default"]},
            "m_Ammo": {"NeedAmmoToUse": true, "Settings": {"AmmoItem": "Round", "MagazineSize": 10, "StorageSize": 50}}
        }, "EquipmentAnimation": {"m_Clips": {"m_Controller": "animation/arms.json"}}}})");
        // The gun is built in layers: the fields of the test lie over `gunTemplate`, which may
        // itself lie over the plain gun. Doubled braces are literal ones for `fmt`, and the comma
        // is added only when there are more components, since the JSON would be broken otherwise.
        WriteData("test/gun.json",
                  fmt::format(R"({{"template": "{}", "components": {{"Gun": {{{}}}{}{}}}}})", gunTemplate, gunFields,
                              gunComponents.empty() ? "" : ", ", gunComponents));
        WriteData("test/dropped.json", R"({"components": {"RigidBody": {}, "SphereCollider": {"Radius": 0.1}}})");
        WriteData("test/items.json", R"({"type": "ItemDatabase", "m_Categories": [
            {"m_Name": "Handgun", "m_Items": [{"m_Name": "Gun", "m_WorldObject": "test/dropped.json",
                                               "m_Properties": [{"m_Name": "Ammo"}, {"m_Name": "FireMode"}]}]},
            {"m_Name": "Other", "m_Items": [{"m_Name": "Round", "m_StackSize": 99}]}]})");
        WriteData("test/hands.json", R"({"type": "FPItemDatabase",
            "m_FPUnarmed": {"m_FPItemData": "templates/equipment/unarmed.json"},
            "m_FPItems": [{"m_Name": "Gun", "m_FPItemData": "test/gun.json"}]})");
        // Both databases are loaded before the scene, so that they are there when the player's
        // components start. `MakeItem` also relies on the item database being the default one.
        Resources::Load<ItemDatabase>("test/items.json");
        Resources::Load<FPItemDatabase>("test/hands.json");

        // `moreObjects` is a list of objects without a leading comma; the comma is put in here
        // when the list is not empty.
        LoadScene(PlayerObject(R"(
                "Inventory": {"m_InitialContainers": [{"m_Name": "Holster", "m_Flag": ["Hotbar"], "m_Size": 4},
                                                      {"m_Name": "Pouch", "m_Flag": ["AmmoPouch"], "m_Size": 2}]})",
                               m_LookComponents) +
                  (moreObjects.empty() ? "" : ",") + std::string(moreObjects));
        RunFrames();
    }

    /// Components of the object that carries the camera, such as a `MouseLook`.
    std::string_view m_LookComponents;

    static Item MakeItem(std::string_view name) {
        // The name must be in the database, as the result is dereferenced unchecked.
        return std::make_shared<SaveableItem>(*ItemDatabase::Default()->GetItemData(name));
    }

    static Item MakeGun(int cartridges, FireMode mode = FireMode::SemiAuto) {
        const Item gun = MakeItem("Gun");
        // Properties hold floats, so the count of cartridges and the fire mode are both converted.
        // The cartridges belong to the item and not to the gun's object, and therefore stay with
        // it when it is put away.
        gun->GetProperty("Ammo")->SetValue({static_cast<float>(cartridges), 0.0f});
        gun->GetProperty("FireMode")->SetValue({static_cast<float>(mode), 0.0f});
        return gun;
    }

    /// Puts a gun into the first slot, and waits until it is ready.
    Item Arm(int cartridges, int reserve, FireMode mode = FireMode::SemiAuto) {
        const Item gun = MakeGun(cartridges, mode);
        // The reserve is in the pouch before the gun reaches its slot, so the gun comes up with
        // its cartridges already there.
        TheInventory().AddItem("Round", reserve, ItemContainerFlags::AmmoPouch);
        Holster()[0].SetItem(gun);
        // A use or an aim is refused while the gun is still coming up, so a test that went on
        // sooner would see its first shot fail.
        RunSeconds(1.3f);
        return gun;
    }

    static Player& ThePlayer() { return At<Player>("Player"); }
    static Inventory& TheInventory() { return At<Inventory>("Player"); }
    static ItemContainer& Holster() { return *TheInventory().GetContainerWithName("Holster"); }
    static EquipmentHandler& Handler() { return *Find::First<EquipmentHandler>(); }
    static Gun& TheGun() { return *Find::First<Gun>(); }
    static std::string_view ArmsState() { return Handler().GetAnimator()->StateName(); }
    static int Magazine() { return TheGun().CurrentAmmoInfo.Get().CurrentInMagazine; }
    static int Reserve() { return TheGun().CurrentAmmoInfo.Get().CurrentInStorage; }
};

}  // namespace hg
