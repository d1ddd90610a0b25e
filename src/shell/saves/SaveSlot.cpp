/*
 * Ties a slot's name to its folder in the user's folder and to the four files inside it. The paths
 * are built from Name on each call, so renaming a slot object points it at another folder without
 * moving anything.
 */
#include "shell/saves/SaveSlot.h"

#include "engine/data/Type.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/UserFolder.h"
#include "shell/game/GameConroller.h"

#include <fmt/core.h>

namespace hg {

void SaveSlot::Describe(Type<SaveSlot>& type) {
    type.State("Name", &SaveSlot::Name);
    type.State("Ticks", &SaveSlot::Ticks);
    type.State("Diffusity", &SaveSlot::Diffusity);
}

SaveSlot::SaveSlot(std::string name)
    : Name(std::move(name)),
      Ticks(DateTime::Now().Ticks()),
      Diffusity(static_cast<int>(GameConroller::CurrentDiffusity())) {
    // Removing before creating is what makes the folder empty when the name was already in use.
    RemoveWithFiles();
    CreateFolder();
}

SaveSlot SaveSlot::CreateNewFromDate() {
    const std::string date = DateTime::Now().ToString("yyyy-MM-dd HH-mm-ss");
    std::string name = date;
    // The bare date is tried first. If it and "(2)" both exist, the loop ends with "(3)". Each
    // number is added to the date, not to the previous name.
    for (int number = 2; UserFolder::Exists(UserFolder::PathOf(name)); ++number)
        name = fmt::format("{} ({})", date, number);
    return SaveSlot(name);
}

SaveSlot::Path SaveSlot::FolderPath() const {
    return UserFolder::PathOf(Name);
}

SaveSlot::Path SaveSlot::BuildPathForFile(std::string_view fileName) const {
    return FolderPath() / fmt::format("{}{}", fileName, FILE_ENDED_WITH);
}

std::array<SaveSlot::Path, 4> SaveSlot::FilePaths() const {
    return {PlayerFilePath(), WorldFilePath(), MonstersFilePath(), GameFilePath()};
}

void SaveSlot::CreateFolder() const {
    UserFolder::CreateFolder(FolderPath());
}

void SaveSlot::RemoveWithFiles() const {
    SaveStore::Discard(FolderPath());
    // A damaged list may name a file that is no slot's, such as the list itself.
    if (UserFolder::IsFolder(FolderPath()))
        UserFolder::Remove(FolderPath());
}

}  // namespace hg
