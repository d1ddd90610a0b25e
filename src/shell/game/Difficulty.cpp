/*
 * Converts difficulties to names and stored numbers to difficulties, and finds the settings that
 * belong to a difficulty. The table of names also sets the range of valid numbers. Single values
 * and ranges share `RowFor`, which searches the rows in order and throws when none fits.
 */
#include "shell/game/Difficulty.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Type.h"

#include <array>

namespace hg {
namespace {

// Indexed by the enumerator's number, so the order must follow `ComplicationType`. A difficulty
// without a name here makes `NameOf` throw, and `ToComplicationType` turns it into `Ghost`.
constexpr std::array<std::string_view, 5> Names = {"Ghost", "Easy", "Normal", "Hard", "Death"};

template <class Row>
const Row& RowFor(const std::vector<Row>& rows, ComplicationType diffusity) {
    for (const Row& row : rows) {
        if (row.diffusity == diffusity)
            return row;
    }
    throw std::out_of_range(Format("Dont have settings for: {0}", NameOf(diffusity)));
}

}  // namespace

void Describe(EnumType<ComplicationType>& type) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        type.Value(Names[i], static_cast<ComplicationType>(i));
}

std::string_view NameOf(ComplicationType diffusity) {
    // The cast makes a huge index of a negative number, so `at` throws for that as well.
    return Names.at(static_cast<std::size_t>(diffusity));
}

ComplicationType ToComplicationType(int stored) {
    // With five names, 0 to 4 pass, while -1 and 5 go on to the warning.
    if (stored >= 0 && stored < std::ssize(Names))
        return static_cast<ComplicationType>(stored);
    Log::Warning("The stored difficulty {} does not exist; using {}", stored, NameOf(ComplicationType::Ghost));
    return ComplicationType::Ghost;
}

void ChangableValue::ChangeData::Describe(Type<ChangeData>& type) {
    type.Field("diffusity", &ChangeData::diffusity);
    type.Field("value", &ChangeData::value);
}

void ChangableValue::Describe(Type<ChangableValue>& type) {
    type.Field("settings", &ChangableValue::settings);
}

float ChangableValue::GetByDiffusity(ComplicationType diffusity) const {
    return RowFor(settings, diffusity).value;
}

void ChangableRange::ChangeData::Describe(Type<ChangeData>& type) {
    type.Field("diffusity", &ChangeData::diffusity);
    type.Field("minValue", &ChangeData::minValue);
    type.Field("maxValue", &ChangeData::maxValue);
}

void ChangableRange::Describe(Type<ChangableRange>& type) {
    type.Field("settings", &ChangableRange::settings);
}

Vector2 ChangableRange::GetByDiffusity(ComplicationType diffusity) const {
    const ChangeData& row = RowFor(settings, diffusity);
    return {row.minValue, row.maxValue};
}

}  // namespace hg
