/*
 * Writes the application's version to the object's label once, at start.
 */
#include "shell/menus/VersionText.h"

#include "engine/host/Application.h"
#include "engine/ui/Label.h"

namespace hg {

void VersionText::OnStart() {
    if (const Ref<Label> label = Object().Get<Label>())
        label->SetText(Application::Version());
}

}  // namespace hg
