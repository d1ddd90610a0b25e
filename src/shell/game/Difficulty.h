#pragma once

#include "engine/base/Vector.h"
#include "engine/data/Context.h"

#include <string_view>
#include <vector>

namespace hg {

/// The difficulty. Saved games hold these numbers.
enum class ComplicationType { Ghost = 0, Easy = 1, Normal = 2, Hard = 3, Death = 4 };

void Describe(EnumType<ComplicationType>& type);

/// "Hard" for `Hard`. A value that is not a difficulty throws.
std::string_view NameOf(ComplicationType diffusity);

/// A stored number as a difficulty. One out of range is reported and read as the default, `Ghost`.
ComplicationType ToComplicationType(int stored);

/// For a component whose settings depend on the difficulty. It may be called while its object is inactive.
class IComplicationReciever {
public:
    virtual void SetupComplication(ComplicationType diffusity) = 0;

protected:
    ~IComplicationReciever() = default;
};

/// A number for each difficulty.
struct ChangableValue {
    struct ChangeData {
        static void Describe(Type<ChangeData>& type);

        ComplicationType diffusity = ComplicationType::Ghost;
        float value = 0.0f;
    };

    static void Describe(Type<ChangableValue>& type);

    /// From the first row for that difficulty; throws when there is none.
    float GetByDiffusity(ComplicationType diffusity) const;

    std::vector<ChangeData> settings;
};

/// A range for each difficulty.
struct ChangableRange {
    struct ChangeData {
        static void Describe(Type<ChangeData>& type);

        ComplicationType diffusity = ComplicationType::Ghost;
        float minValue = 0.0f;
        float maxValue = 0.0f;
    };

    static void Describe(Type<ChangableRange>& type);

    /// The least and the greatest value of the first row for that difficulty; throws when there is none.
    Vector2 GetByDiffusity(ComplicationType diffusity) const;

    std::vector<ChangeData> settings;
};

}  // namespace hg
