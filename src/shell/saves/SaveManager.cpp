/*
 * Turns the saved list file into slots and back. Slots reads the records, converts each one and
 * drops unsuitable names, and the lookups and ClearSaves all go through it, so they work on the
 * same filtered list. Nothing is cached: every call reads the file again, and a change to the list
 * is stored only through SetSlots.
 */
#include "shell/saves/SaveManager.h"

#include "engine/base/Log.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/UserFolder.h"

#include <algorithm>

namespace hg {
namespace {

// The order of the members is the order of the values in each record. ToSlot and SetSlots both
// rely on it by position, so the three must change together.
const NrbfClass SlotClass{
    .Library = "Hollowgrin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
    .Name = "SaveSlot",
    .Members = {{"Name", NrbfType::String}, {"Ticks", NrbfType::Int64}, {"Diffusity", NrbfType::Int32}},
};

std::vector<NrbfRecord> ReadRecords(const std::filesystem::path& file) {
    // Reading happens outside the try block, so a disk failure reaches the caller, and only a
    // failure to parse sets the file aside. No stream gives an empty list.
    const std::optional<std::string> stream = UserFolder::Read(file);
    try {
        return stream ? ReadNrbfArray(SlotClass, *stream) : std::vector<NrbfRecord>();
    } catch (const StorageError& error) {
        Log::Warning("{} is damaged, and is set aside: {}", file.string(), error.what());
        UserFolder::Rename(file, file.string() + ".damaged");
        return {};
    }
}

SaveSlot ToSlot(const NrbfRecord& record) {
    SaveSlot slot;
    slot.Name = std::get<std::string>(record.at(0));
    slot.Ticks = std::get<std::int64_t>(record.at(1));
    slot.Diffusity = std::get<std::int32_t>(record.at(2));
    return slot;
}

}  // namespace

std::filesystem::path SaveManager::GetFilePath() {
    return UserFolder::PathOf("Saves.dat");
}

std::vector<SaveSlot> SaveManager::Slots() {
    std::vector<SaveSlot> slots;
    for (const NrbfRecord& record : ReadRecords(GetFilePath()))
        slots.push_back(ToSlot(record));

    // The names are used to delete folders.
    if (std::erase_if(slots, [](const SaveSlot& slot) { return !UserFolder::IsPlainName(slot.Name); }) > 0)
        Log::Warning("{} names a slot that is not a plain folder; it is left out", GetFilePath().string());
    return slots;
}

void SaveManager::SetSlots(const std::vector<SaveSlot>& slots) {
    std::vector<NrbfRecord> records;
    records.reserve(slots.size());
    for (const SaveSlot& slot : slots)
        records.push_back({slot.Name, slot.Ticks, slot.Diffusity});
    UserFolder::Replace(GetFilePath(), WriteNrbfArray(SlotClass, records));
}

void SaveManager::ClearSaves() {
    // The list goes first, so that it never names a slot that is half deleted.
    const std::vector<SaveSlot> slots = Slots();
    // The slots had to be read before this, since the file is the only source of their names.
    UserFolder::Remove(GetFilePath());
    for (const SaveSlot& slot : slots)
        slot.RemoveWithFiles();
}

SaveSlot SaveManager::GetByName(std::string_view name) {
    const std::vector<SaveSlot> slots = Slots();
    const auto found = std::ranges::find(slots, name, &SaveSlot::Name);
    if (found == slots.end())
        throw std::out_of_range("Dont have slot with name: " + std::string(name));
    // Returns a copy, since the list is local. With duplicate names the first one wins.
    return *found;
}

SaveSlot SaveManager::GetLastes() {
    const std::vector<SaveSlot> slots = Slots();
    if (slots.empty())
        throw std::out_of_range("Not have saves");
    const std::int64_t now = DateTime::Now().Ticks();
    // The distance is absolute, so a slot stamped in the future after a clock change still counts.
    // With now at 1000, slots at 900 and 1050 are 100 and 50 away, and the second is chosen. On a
    // tie the earlier in the list wins.
    const auto distanceFromNow = [now](const SaveSlot& slot) { return std::abs(slot.GetSavedTime().Ticks() - now); };
    return *std::ranges::min_element(slots, {}, distanceFromNow);
}

}  // namespace hg
