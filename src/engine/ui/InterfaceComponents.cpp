/*
 * Registers the interface's component types with the scene's type registry in one call, grouped by
 * kind: the canvas with its elements and graphics, then what lays elements out, and last the
 * controls and the pointer hooks.
 */
#include "engine/ui/InterfaceComponents.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PushButton.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/pointer/PointerHooks.h"

namespace hg {

void RegisterInterfaceComponents() {
    ComponentTypes::Register<Canvas, Element, ElementGroup, Image, Label>();
    ComponentTypes::Register<RowLayout, ColumnLayout, GridLayout, LayoutItem>();
    ComponentTypes::Register<PushButton, Slider, Toggle, ScrollView, PointerHooks>();
}

}  // namespace hg
