/*
 * Registers the localization components with the engine in a single call, so that scenes can use
 * them.
 */
#include "engine/scene/ComponentType.h"
#include "shell/ShellComponents.h"
#include "shell/localization/Translator.h"

namespace hg {

void RegisterLocalizationComponents() {
    ComponentTypes::Register<LocalizationBehaviour, LocalizationUtils, Translator>();
}

}  // namespace hg
