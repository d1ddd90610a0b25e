/*
 * Registers all four folders' component types, one folder after another.
 */
#include "framework/FrameworkComponents.h"

namespace hg {

void RegisterFrameworkComponents() {
    RegisterCoreComponents();
    RegisterItemComponents();
    RegisterEquipmentComponents();
    RegisterHudComponents();
}

}  // namespace hg
